#ifndef ENUMTYPEQUELCONQUE_H
#define ENUMTYPEQUELCONQUE_H

#include <iosfwd>
#include <map>
#include <string>

#include "enums/EnumTypeGrandeur.h"
#include "enums/Enum_dure.h"

template <class T> class Tableau;

// Every kind of typed quantity (stresses, strains, law parameters, energies, positions,
// loads, contact values, CPU times, numbering...). Each enumerator is spelled as its name.
enum EnumTypeQuelconque : int
{
  RIEN_TYPEQUELCONQUE = 1, sigma_barre_BH_t, contrainte_individuelle_a_chaque_loi_a_t,
  contrainte_individuelle_a_t_sans_proportion, CONTRAINTE_COURANTE, DEFORMATION_COURANTE,
  VITESSE_DEFORMATION_COURANTE, ALMANSI, GREEN_LAGRANGE, LOGARITHMIQUE, DELTA_DEF,
  ALMANSI_TOTAL, GREEN_LAGRANGE_TOTAL, LOGARITHMIQUE_TOTALE, DEF_PRINCIPALES,
  SIGMA_PRINCIPALES, VIT_PRINCIPALES, DEF_DUALE_MISES, DEF_DUALE_MISES_MAXI,
  CONTRAINTE_MISES, CONTRAINTE_MISES_T, CONTRAINTE_TRESCA, CONTRAINTE_TRESCA_T, ERREUR_Q,
  DEF_PLASTIQUE_CUMULEE, ERREUR_SIG_RELATIVE, TEMPERATURE_LOI_THERMO_PHYSIQUE,
  PRESSION_LOI_THERMO_PHYSIQUE, TEMPERATURE_TRANSITION, VOLUME_SPECIFIQUE, FLUXD, GRADT,
  DGRADT, DELTAGRADT, COEFF_DILATATION_LINEAIRE, CONDUCTIVITE, CAPACITE_CALORIFIQUE,
  MODULE_COMPRESSIBILITE, MODULE_CISAILLEMENT, COEFF_COMPRESSIBILITE,
  MODULE_COMPRESSIBILITE_TOTAL, MODULE_CISAILLEMENT_TOTAL, E_YOUNG, NU_YOUNG, MU_VISCO,
  MU_VISCO_SPHERIQUE, MODULE_TANGENT_1D, COMPRESSIBILITE_TANGENTE, NB_INVERSION,
  HYPER_CENTRE_HYSTERESIS, SIGMA_REF, Q_SIG_HYST_Oi_A_R, Q_SIG_HYST_R_A_T,
  Q_DELTA_SIG_HYST, COS_ALPHA_HYSTERESIS, COS3PHI_SIG_HYSTERESIS,
  COS3PHI_DELTA_SIG_HYSTERESIS, FCT_AIDE, NB_ITER_TOTAL_RESIDU, NB_INCRE_TOTAL_RESIDU,
  NB_APPEL_FCT, NB_STEP, ERREUR_RK, PRESSION_HYST_REF, PRESSION_HYST, PRESSION_HYST_REF_M1,
  PRESSION_HYST_T, UN_DDL_ENUM_ETENDUE, ENERGIE_ELASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T,
  ENERGIE_PLASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T,
  ENERGIE_VISQUEUSE_INDIVIDUELLE_A_CHAQUE_LOI_A_T, PROPORTION_LOI_MELANGE,
  FONC_PONDERATION, POSITION_GEOMETRIQUE, POSITION_GEOMETRIQUE_t, POSITION_GEOMETRIQUE_t0,
  CRISTALINITE, VOLUME_ELEMENT, VOLUME_PTI, EPAISSEUR_MOY_INITIALE, EPAISSEUR_MOY_FINALE,
  SECTION_MOY_INITIALE, SECTION_MOY_FINALE, EPAISSEUR_INITIALE, EPAISSEUR_FINALE,
  SECTION_INITIALE, SECTION_FINALE, VOL_ELEM_AVEC_PLAN_REF, INTEG_SUR_VOLUME,
  INTEG_SUR_VOLUME_ET_TEMPS, STATISTIQUE, STATISTIQUE_ET_TEMPS, ENERGIE_HOURGLASS,
  PUISSANCE_BULK, ENERGIE_BULK, ENERGIE_STABMEMB_BIEL, FORCE_STABMEMB_BIEL,
  TENSEUR_COURBURE, COURBURES_PRINCIPALES, DIRECTIONS_PRINC_COURBURE,
  DIRECTIONS_PRINC_SIGMA, DIRECTIONS_PRINC_DEF, DIRECTIONS_PRINC_D, REPERE_LOCAL_ORTHO,
  REPERE_LOCAL_H, REPERE_LOCAL_B, REPERE_D_ANISOTROPIE, EPS_TRANSPORTEE_ANISO,
  SIGMA_DANS_ANISO, DELTA_EPS_TRANSPORTEE_ANISO, DELTA_SIGMA_DANS_ANISO, PARA_ORTHO,
  PARA_LOI_FAVIER, PARA_LOI_TYPE_MOONEY, SPHERIQUE_EPS, Q_EPS, COS3PHI_EPS, SPHERIQUE_SIG,
  Q_SIG, COS3PHI_SIG, SPHERIQUE_DEPS, V_vol, Q_DEPS, COS3PHI_DEPS, POTENTIEL,
  FCT_POTENTIEL_ND, INVAR_B1, INVAR_B2, INVAR_B3, INVAR_J1, INVAR_J2, INVAR_J3,
  DEF_EQUIVALENTE, DEF_EPAISSEUR, D_EPAISSEUR, DEF_LARGEUR, D_LARGEUR, DEF_MECANIQUE,
  DEF_ASSO_LOI, DEF_P_DANS_V_A, SIG_EPAISSEUR, SIG_LARGEUR, FORCE_GENE_EXT, FORCE_GENE_INT,
  FORCE_GENE_TOT, RESIDU_GLOBAL, FORCE_GENE_EXT_t, FORCE_GENE_INT_t, VECT_PRESSION,
  PRESSION_SCALAIRE, VECT_FORCE_VOLUM, VECT_DIR_FIXE, VECT_SURF_SUIV, VECT_HYDRODYNA_Fn,
  VECT_HYDRODYNA_Ft, VECT_HYDRODYNA_T, VECT_LINE, VECT_LINE_SUIV, VECT_REAC, VECT_REAC_N,
  NN_11, NN_22, NN_33, NN_12, NN_13, NN_23, MM_11, MM_22, MM_33, MM_12, MM_13, MM_23,
  DIRECTION_PLI, DIRECTION_PLI_NORMEE, INDIC_CAL_PLIS, NN_SURF, NN_SURF_t, NN_SURF_t0,
  N_FRONT, N_FRONT_t, N_FRONT_t0, NOEUD_PROJECTILE_EN_CONTACT, NOEUD_FACETTE_EN_CONTACT,
  GLISSEMENT_CONTACT, PENETRATION_CONTACT, GLISSEMENT_CONTACT_T, PENETRATION_CONTACT_T,
  FORCE_CONTACT, FORCE_CONTACT_T, CONTACT_NB_PENET, CONTACT_NB_DECOL, CONTACT_CAS_SOLIDE,
  CONTACT_ENERG_PENAL, CONTACT_COLLANT, NUM_ZONE_CONTACT, CONTACT_ENERG_GLISSE_ELAS,
  CONTACT_ENERG_GLISSE_PLAS, CONTACT_ENERG_GLISSE_VISQ, CONTACT_PENALISATION_N,
  CONTACT_PENALISATION_T, NORMALE_CONTACT, TEMPS_CPU_USER, TEMPS_CPU_LOI_COMP,
  TEMPS_CPU_METRIQUE, GENERIQUE_UNE_GRANDEUR_GLOBALE,
  GENERIQUE_UNE_CONSTANTE_GLOB_INT_UTILISATEUR,
  GENERIQUE_UNE_CONSTANTE_GLOB_DOUBLE_UTILISATEUR,
  GENERIQUE_UNE_VARIABLE_GLOB_DOUBLE_UTILISATEUR_0,
  GENERIQUE_UNE_VARIABLE_GLOB_DOUBLE_UTILISATEUR_T,
  GENERIQUE_UNE_VARIABLE_GLOB_DOUBLE_UTILISATEUR_TDT, DEPLACEMENT, VITESSE, ACCELERATION,
  DELTA_XI, XI_ITER_0, MASSE_RELAX_DYN, COMP_TORSEUR_REACTION, NUM_NOEUD, NUM_MAIL_NOEUD,
  NUM_ELEMENT, NUM_MAIL_ELEM, NUM_PTI, NUM_FACE, NUM_ARETE
};

// Owner of the lookup tables of EnumTypeQuelconque, all built on first use.
class ClassPourEnumTypeQuelconque
{
 public:
  // Name to value, one entry per value.
  static const std::map<std::string, EnumTypeQuelconque>& map_EnumTypeQuelconque();
  // Global-frame flag of each value (1 global, 0 local), indexed by value.
  static const Tableau<int>& tt_GLOB();
  // Instant of each value, indexed by value.
  static const Tableau<Enum_dure>& tt_TQ_temps();
  // Number of values (224), the size of tt_GLOB.
  static int NombreEnumTypeQuelconque();
};

// Name of a value; stops the run for a value outside 1..224.
std::string NomTypeQuelconque(EnumTypeQuelconque id_TypeQuelconque);
// Short name of a value (not unique); stops the run for a value outside 1..224.
std::string NomTypeQuelconque_court(EnumTypeQuelconque id_TypeQuelconque);
// Generic name of a value (shared inside a family); stops the run outside 1..224.
std::string NomGeneriqueTypeQuelconque(EnumTypeQuelconque id_TypeQuelconque);
// Value whose name is exactly the text; stops the run for any other text.
EnumTypeQuelconque Id_nomTypeQuelconque(const char* nom_TypeQuelconque);
EnumTypeQuelconque Id_nomTypeQuelconque(const std::string& nom_TypeQuelconque);
// True when the text is the name of a value; never prints.
bool Existe_typeQuelconque(const std::string& nom_TypeQuelconque);
// Kind of value held by a quantity; stops the run for a value outside 1..224.
EnumTypeGrandeur Type_de_grandeur_associee(EnumTypeQuelconque typa);
// Instant the quantity refers to (tt_TQ_temps; its index test stops the run outside 1..224).
Enum_dure EnumTypeQuelconqueTemps(EnumTypeQuelconque typa);
// 1 when the quantity is expressed in the global frame, 0 in a local frame (tt_GLOB; its
// index test stops the run outside 1..224).
int EnumTypeQuelconqueGlobale(EnumTypeQuelconque typa);

// Writes the name and one blank.
std::ostream& operator<<(std::ostream& sort, const EnumTypeQuelconque& a);
// Reads one word (of any length) and converts it with Id_nomTypeQuelconque.
std::istream& operator>>(std::istream& entree, EnumTypeQuelconque& a);

#endif
