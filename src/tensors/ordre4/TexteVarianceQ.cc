/*
 * Expands the markers of a message model in one pass; inserted text is not scanned again for
 * markers.
 */
#include "tensors/ordre4/TexteVarianceQ.h"

std::string TexteVarianceQ(const char* modele, const char* nom, const char* xx, const char* yy)
{
  std::string texte;
  for (const char* c = modele; *c != '\0'; ++c) {
    if (c[0] == '%' && (c[1] == 'N' || c[1] == 'X' || c[1] == 'Y')) {
      texte += c[1] == 'N' ? nom : (c[1] == 'X' ? xx : yy);
      ++c;
    } else
      texte += *c;
  }
  return texte;
}
