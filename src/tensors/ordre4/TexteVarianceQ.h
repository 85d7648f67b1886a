#ifndef TEXTEVARIANCEQ_H
#define TEXTEVARIANCEQ_H

#include <string>

// Messages of the fourth-order variance twins: modele with %N replaced by nom, %X by
// the own index pair (xx, "BB" or "HH") and %Y by the other one (yy). Built only when
// a message is printed.
std::string TexteVarianceQ(const char* modele, const char* nom, const char* xx, const char* yy);

#endif
