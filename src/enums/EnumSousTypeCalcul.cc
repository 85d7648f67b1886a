/*
 * Names the calculation subtypes, recovers them from their names, and answers questions about a
 * subtype by searching its name for a fragment. The keywords therefore carry meaning beyond input
 * and output: renaming one can change the answers of Remonte_in, Avec_in and Erreur_in.
 */
#include "enums/EnumSousTypeCalcul.h"

#include <iostream>

#include "frame/Sortie.h"

namespace {
// Entry i - 1 belongs to value i. The size is fixed by nbmax_EnumSousTypeCalcul: an extra name
// fails to compile, while a shortfall would leave null entries at the end.
const char* const noms_sous_type[nbmax_EnumSousTypeCalcul] = {
    "aucun_sous_TYPE_de_CALCUL",
    "avec_remontee_aux_valeurs_aux_noeuds",
    "avec_remontee_et_calcul_d'erreur",
    "avec_remonte_erreur_et_relocalion",
    "avec_remontee_erreur_raffinement_et_relocation",
    "uniquement_remontee",
    "remontee_et_erreur",
    "remontee_erreur_et_relocation",
    "remontee_erreur_raffinement_et_relocation",
    "frontieres",
    "visualisation",
    "LinVersQuad",
    "QuadIncVersQuadComp",
    "relocPtMilieuQuad",
    "sauveCommandesVisu",
    "lectureCommandesVisu",
    "commandeInteractive",
    "sauveMaillagesEnCours",
    "extrusion2D3D",
    "creation_reference",
    "prevision_visu_sigma",
    "prevision_visu_epsilon",
    "prevision_visu_erreur",
    "modif_orientation_element",
    "creationMaillageSFE",
    "suppression_noeud_non_references",
    "renumerotation_des_noeuds",
    "fusion_de_noeuds",
    "fusion_elements",
    "fusion_maillages",
    "cree_sous_maillage",
    "calcul_geometrique"};

// Goes through Nom_SousTypeCalcul, so a value out of range stops the run instead of answering
// false.
bool NomContient(const EnumSousTypeCalcul id, const char* morceau)
{
  return Nom_SousTypeCalcul(id).find(morceau) != std::string::npos;
}
}  // namespace

std::string Nom_SousTypeCalcul(const EnumSousTypeCalcul id_SousTypeCalcul)
{
  const int i = id_SousTypeCalcul;
  if (i < 1 || i > nbmax_EnumSousTypeCalcul)
  {
    std::cout << "\nErreur : valeur incorrecte du type EnumSousTypeCalcul !\n"
              << "string Nom_SousTypeCalcul (EnumSousTypeCalcul id_SousTypeCalcul)";
    Sortie(1);
  }
  return noms_sous_type[i - 1];
}

EnumSousTypeCalcul Id_nom_SousTypeCalcul(const std::string& nom_SousTypeCalcul)
{
  // Linear search by exact comparison; "uniquement_remontee" matches at i = 6, which is directly
  // the value.
  for (int i = 1; i <= nbmax_EnumSousTypeCalcul; ++i)
    if (nom_SousTypeCalcul == noms_sous_type[i - 1])
      return static_cast<EnumSousTypeCalcul>(i);
  std::cout << "\nErreur : nom de sous type de calcul inconnu !\n"
            << " nom_SousTypeCalcul = " << nom_SousTypeCalcul << "\n"
            << "Id_nom_SousTypeCalcul (string& nom_SousTypeCalcul)";
  Sortie(1);
}

bool Remonte_in(const EnumSousTypeCalcul id_SousTypeCalcul)
{
  // The fragment lacks the final "e" of "remontee" on purpose of matching:
  // "avec_remonte_erreur_et_relocalion" has the shorter form and must be found too.
  return NomContient(id_SousTypeCalcul, "remonte");
}

bool Avec_in(const EnumSousTypeCalcul id_SousTypeCalcul)
{
  return NomContient(id_SousTypeCalcul, "avec");
}

bool Erreur_in(const EnumSousTypeCalcul id_SousTypeCalcul)
{
  // Also true for "prevision_visu_erreur", which has no "remonte" in its name, so this test does
  // not imply Remonte_in.
  return NomContient(id_SousTypeCalcul, "erreur");
}

bool SousType(const EnumSousTypeCalcul id_SousTypeCalcul)
{
  // Compares the value alone, without a name lookup.
  return id_SousTypeCalcul != aucun_sous_TYPE_de_CALCUL;
}

std::ostream& operator<<(std::ostream& sort, const EnumSousTypeCalcul& a)
{
  sort << Nom_SousTypeCalcul(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, EnumSousTypeCalcul& a)
{
  std::string mot;
  entree >> mot;
  a = Id_nom_SousTypeCalcul(mot);
  return entree;
}
