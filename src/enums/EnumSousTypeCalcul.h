#ifndef ENUMSOUSTYPECALCUL_H
#define ENUMSOUSTYPECALCUL_H

#include <iosfwd>
#include <string>

// Sub-types of calculation: treatments added to the main calculation, or done in its place.
// Value 3 is written "avec_remontee_et_calcul_d'erreur".
enum EnumSousTypeCalcul : int
{
  aucun_sous_TYPE_de_CALCUL = 1, avec_remontee_aux_valeurs_aux_noeuds,
  avec_remontee_et_calcul_d_erreur, avec_remonte_erreur_et_relocalion,
  avec_remontee_erreur_raffinement_et_relocation, uniquement_remontee, remontee_et_erreur,
  remontee_erreur_et_relocation, remontee_erreur_raffinement_et_relocation, frontieres,
  visualisation, LinVersQuad, QuadIncVersQuadComp, relocPtMilieuQuad, sauveCommandesVisu,
  lectureCommandesVisu, commandeInteractive, sauveMaillagesEnCours, extrusion2D3D,
  creation_reference, prevision_visu_sigma, prevision_visu_epsilon, prevision_visu_erreur,
  modif_orientation_element, creationMaillageSFE, suppression_noeud_non_references,
  renumerotation_des_noeuds, fusion_de_noeuds, fusion_elements, fusion_maillages,
  cree_sous_maillage, calcul_geometrique
};

// Number of sub-types (the last value).
const int nbmax_EnumSousTypeCalcul = 32;

// Name of a sub-type; stops the run for a value outside 1..32.
std::string Nom_SousTypeCalcul(const EnumSousTypeCalcul id_SousTypeCalcul);
// Sub-type of a name; stops the run for an unknown name.
EnumSousTypeCalcul Id_nom_SousTypeCalcul(const std::string& nom_SousTypeCalcul);

// True when the name of the sub-type contains "remonte".
bool Remonte_in(const EnumSousTypeCalcul id_SousTypeCalcul);
// True when the name of the sub-type contains "avec".
bool Avec_in(const EnumSousTypeCalcul id_SousTypeCalcul);
// True when the name of the sub-type contains "erreur".
bool Erreur_in(const EnumSousTypeCalcul id_SousTypeCalcul);
// True for every value but aucun_sous_TYPE_de_CALCUL.
bool SousType(const EnumSousTypeCalcul id_SousTypeCalcul);

// Writes the name and one blank.
std::ostream& operator<<(std::ostream& sort, const EnumSousTypeCalcul& a);
// Reads one word and converts it with Id_nom_SousTypeCalcul.
std::istream& operator>>(std::istream& entree, EnumSousTypeCalcul& a);

#endif
