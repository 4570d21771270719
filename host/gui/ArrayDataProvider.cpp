#include "vyhost/gui/ArrayDataProvider.h"

namespace gui_objects::dataprovider {

ArrayDataProvider::~ArrayDataProvider() = default;

}  // namespace gui_objects::dataprovider
