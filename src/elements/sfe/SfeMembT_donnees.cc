// Data reading, law assignment, element data, edge conditions, completeness and frontiers
// of the SFE shells.

#include <iostream>

#include "elements/sfe/SfeMembT.h"
#include "frame/Verif.h"

namespace {
// Stands in for the operations this element does not offer: the message carries the operation's
// name and the run stops in KV_ARRET. The [[noreturn]] mark is what lets value-returning methods
// such as Complete, NbPtInteg or Frontiere call it without a return statement, so KV_ARRET must
// not come back here.
[[noreturn]] void Non_disponible(const char* nom)
{
  KV_ARRET("\n operation non encore disponible pour les elements SFE: " << nom << std::endl);
}
}  // namespace

int SfeMembT::TestComplet() { return ElemMeca::TestComplet(); }
void SfeMembT::LectureDonneesParticulieres(UtilLecture*, Tableau<Noeud*>*) { Non_disponible("LectureDonneesParticulieres"); }
Element* SfeMembT::Complete(BlocGen&, LesFonctions_nD*) { Non_disponible("Complete"); }
void SfeMembT::DefLoi(LoiAbstraiteGeneral*) { Non_disponible("DefLoi"); }
// Unlike its neighbours this does not stop: the call is accepted, its arguments are ignored and
// the element is returned unchanged.
Element* SfeMembT::Complet_Hourglass(LoiAbstraiteGeneral*, const BlocGen&) { return this; }
void SfeMembT::Info_com_Element(UtilLecture*, std::string&, Tableau<Noeud*>*) { Non_disponible("Info_com_Element"); }
int SfeMembT::NbPtInteg(Enum_ddl) const { Non_disponible("NbPtInteg"); }
const Tableau<ElFrontiere*>& SfeMembT::Frontiere(bool) { Non_disponible("Frontiere"); }
void SfeMembT::DefCondLim(const EnuTypeCL&, const Coordonnee3&, const int&) { Non_disponible("DefCondLim"); }
void SfeMembT::DefCondLim(const Tableau<EnuTypeCL>&, const Tableau<Coordonnee3>&) { Non_disponible("DefCondLim"); }
