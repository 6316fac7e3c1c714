// Compiled in the console charset, like the programs' literals.
#include "text.h"

const std::string& stand_in_pause_text()
{
    static const std::string text = "请按任意键继续. . . \n";
    return text;
}

const std::string& stand_in_clear_text()
{
    static const std::string text = "\f";
    return text;
}
