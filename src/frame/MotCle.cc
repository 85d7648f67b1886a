/*
 * Decides whether a text holds a section keyword, by plain substring search over the built-in
 * table and then over the extra words given to the constructor. Each instance searches its own
 * copies of both, so its answers depend on nothing outside it. The search position is a member,
 * which is why even a search changes the object.
 */
#include "frame/MotCle.h"

namespace {

// Constant-initialised: usable from any unit at any time.
const char* const kMotsCles[] = {
    "dynamique_implicite", "dynamique_explicite", "dynamique_explicite_tchamwa",
    "dynamique_explicite_chung_lee", "dynamique_explicite_zhai", "dynamique_Runge_Kutta", "non_dynamique",
    "non_dynamique_avec_contact", "flambement_lineaire_en_implicite_non_dynamique", "informations",
    "utilitaires", "def_schema_xml", "umat_abaqus", "dynamique_explicite_bonelli",
    "dynamique_relaxation_dynam", "mixte_statique_dynamique_explicite", "combiner", "TYPE_DE_CALCUL",
    "PARA_TYPE_DE_CALCUL", "==PARA_SPECIFIQUE_SOUS_ALGO==", "==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==",
    "domaine_esclave", "pas_de_sortie_finale_", "nom_maillage", "mvt_maitre", "les_courbes_1D",
    "les_fonctions_nD", "choix_materiaux", "materiaux", "epaisseurs", "largeurs", "inerties", "sections",
    "variation_section", "integrale_sur_volume_", "integrale_sur_vol_et_temps_", "orthotropie",
    "reperes_locaux", "statistique_sur_RefNoeuds_", "statistique_sur_RefNoeuds_et_temps_", "charges",
    "blocages", "masse_addi", "initialisation", "typecharge", "controle", "controle_contact", "noeuds",
    "elements", "resultats", "nom_maillage", "flotExterne", "para_syteme_lineaire",
    "para_pilotage_equi_global", "para_dedies_dynamique", "para_affichage", "masse_volumique",
    "dilatation_thermique", "para_contact", "def_mouvement_solide_initiaux_", "zone_contact",
    "auto_contact", "glue_contact", "contact_solide_deformable", "para_calculs_geometriques",
    "para_energie", "condition_limite_lineaire_", "renumerotation_tous_maillages_",
    "renumerotation_des_noeuds_", "hourglass_gestion_", "stabilisation_transvers_membrane_biel_",
    "suppression_noeud_non_references_", "fusion_avec_le_maillage_precedent_", "def_auto_ref_frontiere_",
    "_suite_point_info_", "_fin_point_info_", "_pause_point_info_", "repere_anisotropie_",
    "Constantes_utilisateurs_", "Mise_A_jour_Constantes_utilisateurs_",
    // the mesh treatments, so that a list of references ends before any of them
    "creation_ref_noeud_non_references_", "fusion_noeuds_proches_", "fusion_elements_superposes_",
    "suppression_elements_2noeuds_tres_proches_"};

}  // namespace

// The members are initialised in the order the class declares them: liste_mots comes first there,
// so the three iterators are taken from a list already filled. Moving its declaration below theirs
// would leave them pointing into an unbuilt list.
MotCle::MotCle(const Tableau<std::string>& mots_en_plus)
    : liste_mots(std::begin(kMotsCles), std::end(kMotsCles)),
      mots_ajoutes(mots_en_plus),
      nb_mots_ajoutes(mots_en_plus.Taille()),
      nb_mots(static_cast<int>(sizeof(kMotsCles) / sizeof(kMotsCles[0]))),
      debut(liste_mots.cbegin()),
      fin(liste_mots.cend()),
      courant(liste_mots.cbegin())
{
}

// A word counts wherever it stands, even inside a longer one: "mes_materiaux" gives 1 because of
// "materiaux".
int MotCle::SimotCle(const std::string& texte)
{
  // The first hit in table order ends the search: "PARA_TYPE_DE_CALCUL" already stops at
  // "TYPE_DE_CALCUL", which comes before it.
  for (courant = debut; courant != fin; ++courant)
    if (texte.find(*courant) != std::string::npos)
      return 1;
  // Reached only when no built-in word was found; this table is indexed from 1.
  for (int i = 1; i <= nb_mots_ajoutes; ++i)
    if (texte.find(mots_ajoutes(i)) != std::string::npos)
      return 1;
  return 0;
}

std::list<std::string> MotCle::Mots_du_programme() { return std::list<std::string>(std::begin(kMotsCles), std::end(kMotsCles)); }

// A null pointer is searched as an empty text.
int MotCle::SimotCle(const char* texte) { return SimotCle(std::string(texte ? texte : "")); }

const Tableau<std::string>& tab_Zero_string()
{
  // Built at the first call, so it can be used while other units initialise their statics.
  static const Tableau<std::string> vide;
  return vide;
}
