/*
 * Converts the beam, plate or shell family to and from its keyword, and works out the family of an
 * element from its interpolation and geometry. The conversions and stream operators share one
 * table; the classification is separate and uses the geometry and interpolation enumerations.
 */
#include "enums/Enum_PiPoCo.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_PiPoCo, in the order of the values from NON_PoutrePlaqueCoque.
const char* const mots_Enum_PiPoCo[] = {
    "NON_PoutrePlaqueCoque", "POUTRE", "PLAQUE", "COQUE",
};
const int nb_Enum_PiPoCo = sizeof(mots_Enum_PiPoCo) / sizeof(mots_Enum_PiPoCo[0]);

}  // namespace

std::string Nom_Enum_PiPoCo(Enum_PiPoCo id_PiPoCo)
{
  if (id_PiPoCo < NON_PoutrePlaqueCoque || id_PiPoCo > COQUE)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_PiPoCo !\n"
              << "Nom_Enum_PiPoCo(Enum_PiPoCo ) \n";
    Sortie(1);
  }
  return mots_Enum_PiPoCo[id_PiPoCo - NON_PoutrePlaqueCoque];
}

Enum_PiPoCo Id_Enum_PiPoCo(const std::string& nom_PiPoCo)
{
  const int i = enum_outils::Rang(mots_Enum_PiPoCo, nb_Enum_PiPoCo, nom_PiPoCo);
  if (i < 0)
  {
    std::cout << "\nErreur : nom d'identificateur poutre ou plaque ou coque inconnu !\n"
              << "Id_Enum_PiPoCo(char* ) \n";
    Sortie(1);
  }
  return static_cast<Enum_PiPoCo>(NON_PoutrePlaqueCoque + i);
}

std::ostream& operator<<(std::ostream& sort, const Enum_PiPoCo& a)
{
  sort << Nom_Enum_PiPoCo(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_PiPoCo& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_Enum_PiPoCo(mot);
  return entree;
}

Enum_PiPoCo TypePiPoCo(Enum_interpol id_interpol, Enum_geom id_geom)
{
  // The geometry alone decides here, before the interpolation is looked at.
  if (id_geom == POUT || id_geom == PS1)
    return POUTRE;
  if (id_geom != TRIANGLE)
    return NON_PoutrePlaqueCoque;
  // From here on the geometry is TRIANGLE. The range test relies on the order of Enum_interpol: an
  // enumerator inserted between LINEAIRE and HERMITE would also count as an ordinary triangle.
  if (id_interpol >= LINEAIRE && id_interpol <= HERMITE)
    return NON_PoutrePlaqueCoque;
  // Asked only for interpolations outside that range, so the range test wins if both could hold.
  if (ElementSfe(id_interpol))
    return COQUE;
  std::cout << "\nErreur : ce cas n'est pas traite !\n"
            << " id_interpol= " << Nom_interpol(id_interpol) << " , id_geom= " << Nom_geom(id_geom)
            << "\n TypePiPoCo(Enum_interpol id_interpol,Enum_geom id_geom) \n" << std::endl;
  // No value is returned on this path, so it relies on Sortie not coming back.
  Sortie(1);
}
