#include "storage/Backups.h"
