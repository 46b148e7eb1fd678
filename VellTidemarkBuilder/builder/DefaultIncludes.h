// The HTML placed before and after each calendar until the user enters their own.
#pragma once

namespace vell {

/// Opens the document, its head and body, and puts a title heading on top; ends with "\r\n".
inline constexpr const char* kDefaultPreInclude =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n"
    "<HTML>\r\n"
    "<HEAD>\r\n"
    "<TITLE>Your Title</TITLE></HEAD>\r\n"
    "<FONT COLOR=#000000></FONT>\r\n"
    "<BODY BGCOLOR=\"#ffffff\" TEXT=\"#000000\" >\r\n"
    "<H1>\r\n"
    "<CENTER><B><I><FONT SIZE=+2 FACE=\"Times New Roman\">Your Title</FONT></I></B></CENTER>\r\n"
    "</H1>\r\n"
    "<FONT SIZE=-1 FACE=\"Arial, Times New Roman\">Sample Pre-calendar text.  Enter your one HTML in "
    "this area.</FONT>\r\n"
    "<BR>\r\n";

/// Closes body and document; no line break at the end.
inline constexpr const char* kDefaultPostInclude =
    "<FONT SIZE=-1 FACE=\"Arial, Times New Roman\">Sample Post-calendar text.  Enter your one HTML in "
    "this area.</FONT>\r\n"
    "</BODY>\r\n"
    "</HTML>";

}  // namespace vell
