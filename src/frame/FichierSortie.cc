#include "frame/FichierSortie.h"

#include "frame/EcritureNombres.h"

FichierSortie::FichierSortie() : TamponFichierSortie(taille_tampon), std::ofstream()
{
  // the buffer is given while the file is closed: the file buffer then keeps it for every open
  rdbuf()->pubsetbuf(zone.get(), static_cast<std::streamsize>(taille_zone));
  imbue(EcritureNombres::Locale());
}

FichierSortie::FichierSortie(const std::string& nom, std::ios_base::openmode mode) : FichierSortie()
{
  open(nom.c_str(), mode);
}
