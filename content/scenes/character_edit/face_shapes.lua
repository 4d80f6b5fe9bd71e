-- The face sliders. `order` is that of FaceShapeType, and each page lists its rows from the top.
return {
  order = {
    "Neck_Width", "Ear_Size", "Ear_Angle", "Jaw_Width", "Jaw_Offset", "Jaw_Shift", "Cheek_Size", "Chin_Offset", "Eye_Width", "Eye_Form",
    "Eye_InnerCorner", "Eye_Corner", "Eye_Rotation", "Eye_ScaleX", "Eye_ScaleY", "Eye_Size", "Eye_Close", "Eye_Height", "Eye_Offset",
    "Eye_OffsetH", "Brow_Height", "Brow_Shape", "Brow_Thickness", "Brow_Length", "Nose_Length", "Nose_Size", "Nose_Angle", "Nose_Offset",
    "Nose_Bridge", "Nose_Hump", "Mouth_Offset", "Mouth_Width", "Mouth_Size", "Mouth_Open", "Mouth_Bulging", "LipsCorners_Offset",
    "Face_Form", "Chin_Width", "Chin_Form", "Smile", "Sadness", "Surprise", "Thoughtful", "Angry",
  },
  pages = {
    { name = "Head", "Face_Form", "Cheek_Size", "Jaw_Width", "Jaw_Offset", "Jaw_Shift", "Chin_Width", "Chin_Form", "Chin_Offset",
      "Ear_Size", "Ear_Angle", "Neck_Width" },
    { name = "Eyes", "Eye_Size", "Eye_ScaleX", "Eye_ScaleY", "Eye_Close", "Eye_Form", "Eye_Rotation", "Eye_InnerCorner", "Eye_Corner",
      "Eye_Width", "Eye_Height", "Eye_OffsetH", "Eye_Offset" },
    { name = "Nose", "Nose_Size", "Nose_Length", "Nose_Angle", "Nose_Offset", "Nose_Bridge", "Nose_Hump",
      "Brow_Height", "Brow_Shape", "Brow_Thickness", "Brow_Length" },
    { name = "Mouth", "Mouth_Size", "Mouth_Width", "Mouth_Offset", "Mouth_Open", "Mouth_Bulging", "LipsCorners_Offset",
      "Smile", "Sadness", "Surprise", "Thoughtful", "Angry" },
  },
}
