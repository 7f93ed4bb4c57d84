#include "inspector/UnPropertyDesc.h"

TUnPropertyDesc::TUnPropertyDesc() : Values(new TStringList) {}

TUnPropertyDesc::~TUnPropertyDesc() { delete Values; }
