// SFE elements for the conversion of triangle meshes.

#include "elements/sfe/CreationSfe.h"

#include "elements/ElemMeca.h"
#include "elements/sfe/SfeMembT.h"
#include "elements/sfe/TriaSfe.h"
#include "enums/Enum_dure.h"
#include "geometry/Coordonnee.h"

namespace {

// An element of kind T with the kind's shared data: the first object of a kind is only its
// prototype, which is then dropped and made again.
template <class T, class... Args>
Element* Cree(Args&&... args)
{
  // Two passes suffice: the first may yield the prototype, without shared data, and the second
  // then yields a real element. For a kind already in use the first pass returns at once.
  for (int essai = 0; essai < 2; ++essai)
  {
    // The arguments are passed as named values, not forwarded, because a second pass may need them
    // again.
    T* el = new T(args...);
    if (el->A_donnees_communes())
      return el;
    delete el;
  }
  // Reached when both objects lacked shared data; the caller sees the same null as for an
  // unsupported kind.
  return nullptr;
}

}  // namespace

// For the kinds other than SFE1 and SFE3, choix is ignored: SFE2 with choix 7 still gives a
// TriaSfe2.
Element* CreationSfe::Nouvel_element(Enum_interpol interpol, int choix, double h, int mail, int num,
                                     const Tableau<Noeud*>& tab)
{
  switch (interpol)
  {
    case SFE1:
      if (choix == 2) return Cree<TriaSfe1>(h, mail, num, tab);
      if (choix == 5) return Cree<TriaSfe1_cm5pti>(h, mail, num, tab);
      return nullptr;
    case SFE2: return Cree<TriaSfe2>(h, mail, num, tab);
    case SFE3:
      switch (choix)
      {
        case 2: return Cree<TriaSfe3>(h, mail, num, tab);
        case 3: return Cree<TriaSfe3_cm3pti>(h, mail, num, tab);
        case 4: return Cree<TriaSfe3_cm4pti>(h, mail, num, tab);
        case 5: return Cree<TriaSfe3_cm5pti>(h, mail, num, tab);
        case 6: return Cree<TriaSfe3_cm6pti>(h, mail, num, tab);
        case 7: return Cree<TriaSfe3_cm7pti>(h, mail, num, tab);
        case 12: return Cree<TriaSfe3_cm12pti>(h, mail, num, tab);
        case 13: return Cree<TriaSfe3_cm13pti>(h, mail, num, tab);
        default: return nullptr;
      }
    case SFE3C: return Cree<TriaSfe3C>(h, mail, num, tab);
    case QSFE1: return Cree<TriaQSfe1>(h, mail, num, tab);
    case QSFE3: return Cree<TriaQSfe3>(h, mail, num, tab);
    case SFE3_3D: return Cree<TriaSfe3_3D>(mail, num, tab);
    default: return nullptr;
  }
}

double CreationSfe::Epaisseur_initiale(Element& e, const Coordonnee& M)
{
  // The pointer form of the cast gives null for an element of another family, so the 0 is returned
  // without an exception.
  ElemMeca* em = dynamic_cast<ElemMeca*>(&e);
  return em == nullptr ? 0. : em->Epaisseurs(TEMPS_0, M);
}

int CreationSfe::Test_courbure_initiale(Element& e, double limite)
{
  SfeMembT* sfe = dynamic_cast<SfeMembT*>(&e);
  // Answering 1 for other elements lets a caller run the check over a mixed mesh without sorting
  // it first.
  return sfe == nullptr ? 1 : sfe->Test_courbure_anormale3(TEMPS_0, limite);
}
