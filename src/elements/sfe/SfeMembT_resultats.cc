// Results and geometric queries of the SFE shells.

#include <iostream>

#include "elements/sfe/SfeMembT.h"
#include "frame/Verif.h"

namespace {
[[noreturn]] void Non_disponible(const char* nom)
{
  KV_ARRET("\n operation non encore disponible pour les elements SFE: " << nom << std::endl);
}
}  // namespace

Tableau<double> SfeMembT::Valeur_a_diff_temps(bool, Enum_dure, const List_io<Ddl_enum_etendu>&, int)
{ Non_disponible("Valeur_a_diff_temps"); }
void SfeMembT::ValTensorielle_a_diff_temps(bool, Enum_dure, List_io<TypeQuelconque>&, int)
{ Non_disponible("ValTensorielle_a_diff_temps"); }
List_io<TypeQuelconque> SfeMembT::Les_types_particuliers_internes(bool absolue) const
{ return ElemMeca::Les_types_particuliers_internes(absolue); }
void SfeMembT::Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, int iteg)
{ ElemMeca::Grandeur_particuliere(absolue, liTQ, iteg); }
DeuxCoordonnees& SfeMembT::Boite_encombre_element(Enum_dure temps) { return Element::Boite_encombre_element(temps); }
int SfeMembT::NbPtIntegSurface(Enum_ddl) const { Non_disponible("NbPtIntegSurface"); }
int SfeMembT::NbPtIntegEpaiss(Enum_ddl) const { Non_disponible("NbPtIntegEpaiss"); }
const ElemGeomC0* SfeMembT::ElementGeometrieSurface(Enum_ddl) const { Non_disponible("ElementGeometrieSurface"); }
const ElemGeomC0* SfeMembT::ElementGeometrieEpaiss(Enum_ddl) const { Non_disponible("ElementGeometrieEpaiss"); }
int SfeMembT::PointLePlusPres(Enum_dure, Enum_ddl, const Coordonnee&) { Non_disponible("PointLePlusPres"); }
Coordonnee SfeMembT::CoordPtInteg(Enum_dure, Enum_ddl, int, bool&) { Non_disponible("CoordPtInteg"); }
bool SfeMembT::SurfExiste(int) const { Non_disponible("SurfExiste"); }
bool SfeMembT::AreteExiste(int) const { Non_disponible("AreteExiste"); }
double SfeMembT::Long_arrete_mini_sur_c(Enum_dure) { Non_disponible("Long_arrete_mini_sur_c"); }
int SfeMembT::CalculNormale_noeud(Enum_dure, const Noeud&, Coordonnee&) { Non_disponible("CalculNormale_noeud"); }
void SfeMembT::Point_physique(const Coordonnee&, Coordonnee&, Enum_dure) { Non_disponible("Point_physique"); }
void SfeMembT::Point_physique(const Coordonnee&, Tableau<Coordonnee>&) { Non_disponible("Point_physique"); }
int SfeMembT::Cas_resultat(const char* nom_methode) { Non_disponible(nom_methode); }
