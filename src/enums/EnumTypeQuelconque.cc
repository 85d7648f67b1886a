/*
 * Holds the fixed attributes of the 224 kinds of quantity and answers lookups from value to
 * attribute and from name to value. The data comes from one constant table whose row i - 1
 * describes value i. Name and kind queries read the row directly after a range test, while text
 * lookups use a map and the instant and frame queries use two arrays, each derived from the table
 * on first call and constant afterwards. An unknown name ends the run in the converting functions,
 * so a caller that must survive one has to test it beforehand.
 */
#include "enums/EnumTypeQuelconque.h"

#include <iostream>

#include "containers/Tableau.h"
#include "frame/Sortie.h"

namespace {
// Must equal the value of the last enumerator, NUM_ARETE, because it bounds the range test, sizes
// the arrays and ends the loops. Adding a quantity means changing the enumeration, this count and
// the table together. An extra row would not compile, but a count larger than the number of rows
// would leave zero-filled rows with a null name, from which the map cannot build its std::string
// key.
const int nb_TypeQuelconque = 224;

// Attributes of one value; a null short name is the name, a null generic name the short
// name.
struct LigneTypeQuelconque
{
  // Full name, spelled like the enumerator and used as the key of the name map. It must be
  // non-null and different in each row, since emplace ignores a second row with the same key and
  // that value could then not be found by name.
  const char* nom;
  // Abbreviated label, served only from value to text. It is not entered in the map, so it cannot
  // be turned back into a value: GREEN_LAG is not accepted in place of GREEN_LAGRANGE.
  const char* nom_court;
  // Label common to a family of components: NN_11 to NN_23 carry NN_. The row of
  // COMP_TORSEUR_REACTION repeats its full name here because a null would give the short name
  // COMP_TORS_REAC instead.
  const char* nom_generique;
  // Kind of object that holds the quantity. Related quantities can differ: DEFORMATION_COURANTE is
  // a TENSEURBB but DEF_PRINCIPALES is a COORDONNEE.
  EnumTypeGrandeur grandeur;
  // Stored as data rather than deduced from a suffix of the name: PRESSION_HYST_REF_M1 has TEMPS_t
  // although its name does not end in T.
  Enum_dure temps;
  // An int rather than a bool because it is copied unchanged into the Tableau<int> of tt_GLOB. The
  // rows holding 0 are the exceptions, for instance TENSEUR_COURBURE and REPERE_D_ANISOTROPIE.
  int globale;
};

// Rows are found by position, never by comparing names, so each one must stand at the rank of its
// enumerator, which the trailing number shows. V_vol is value 122 and occupies index 121, between
// SPHERIQUE_DEPS and Q_DEPS. Inserting a row without inserting the enumerator at the same place
// would shift the attributes of the values after it, and no test here would report it.
const LigneTypeQuelconque lignes_TypeQuelconque[nb_TypeQuelconque] = {
    {"RIEN_TYPEQUELCONQUE", "RIEN", nullptr, RIEN_TYPEGRANDEUR, TEMPS_0, 1},  // 1
    {"sigma_barre_BH_t", "sig_b", nullptr, TENSEURBH, TEMPS_t, 0},  // 2
    {"contrainte_individuelle_a_chaque_loi_a_t", "sig_i", nullptr, TENSEURHH, TEMPS_tdt, 0},  // 3
    {"contrainte_individuelle_a_t_sans_proportion", "sig_i_SP", nullptr, TENSEURHH, TEMPS_tdt, 0},  // 4
    {"CONTRAINTE_COURANTE", "sig_c", nullptr, TENSEURHH, TEMPS_tdt, 1},  // 5
    {"DEFORMATION_COURANTE", "def_c", nullptr, TENSEURBB, TEMPS_tdt, 1},  // 6
    {"VITESSE_DEFORMATION_COURANTE", "D_c", nullptr, TENSEURBB, TEMPS_tdt, 1},  // 7
    {"ALMANSI", nullptr, nullptr, TENSEURBB, TEMPS_tdt, 1},  // 8
    {"GREEN_LAGRANGE", "GREEN_LAG", nullptr, TENSEURBB, TEMPS_tdt, 1},  // 9
    {"LOGARITHMIQUE", "LOG", nullptr, TENSEURBB, TEMPS_tdt, 1},  // 10
    {"DELTA_DEF", nullptr, nullptr, TENSEURBB, TEMPS_tdt, 1},  // 11
    {"ALMANSI_TOTAL", "ALMANSI_TOT", nullptr, TENSEURBB, TEMPS_tdt, 1},  // 12
    {"GREEN_LAGRANGE_TOTAL", "GREEN_LAG_TOT", nullptr, TENSEURBB, TEMPS_tdt, 1},  // 13
    {"LOGARITHMIQUE_TOTALE", "LOG_TOT", nullptr, TENSEURBB, TEMPS_tdt, 1},  // 14
    {"DEF_PRINCIPALES", "DEF_princ", nullptr, COORDONNEE, TEMPS_tdt, 1},  // 15
    {"SIGMA_PRINCIPALES", "SIG_princ", nullptr, COORDONNEE, TEMPS_tdt, 1},  // 16
    {"VIT_PRINCIPALES", "VIT_princ", nullptr, COORDONNEE, TEMPS_tdt, 1},  // 17
    {"DEF_DUALE_MISES", "DefDualMises", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 18
    {"DEF_DUALE_MISES_MAXI", "DefDualMisesMaxi", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 19
    {"CONTRAINTE_MISES", "MISES", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 20
    {"CONTRAINTE_MISES_T", "MISES_T", nullptr, SCALAIRE, TEMPS_t, 1},  // 21
    {"CONTRAINTE_TRESCA", "TRESCA", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 22
    {"CONTRAINTE_TRESCA_T", "TRESCA_T", nullptr, SCALAIRE, TEMPS_t, 1},  // 23
    {"ERREUR_Q", "ERR_Q", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 24
    {"DEF_PLASTIQUE_CUMULEE", "DEF_PLAST_CUM", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 25
    {"ERREUR_SIG_RELATIVE", "ERR_SIG_REL", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 26
    {"TEMPERATURE_LOI_THERMO_PHYSIQUE", "TEMP_THERMO_PHYS", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 27
    {"PRESSION_LOI_THERMO_PHYSIQUE", "P_THERMO_PHYS", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 28
    {"TEMPERATURE_TRANSITION", "TEMP_TRANSI", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 29
    {"VOLUME_SPECIFIQUE", "VOL_SPEC", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 30
    {"FLUXD", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 31
    {"GRADT", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 32
    {"DGRADT", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 33
    {"DELTAGRADT", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 34
    {"COEFF_DILATATION_LINEAIRE", "COEFF_DILAT_LIN", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 35
    {"CONDUCTIVITE", "CONDUC", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 36
    {"CAPACITE_CALORIFIQUE", "CAPAC_CALOR", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 37
    {"MODULE_COMPRESSIBILITE", "MOD_COMPRES", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 38
    {"MODULE_CISAILLEMENT", "MOD_CISAIL", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 39
    {"COEFF_COMPRESSIBILITE", "COEFF_COMPRES", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 40
    {"MODULE_COMPRESSIBILITE_TOTAL", "MOD_COMPRES_TOT", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 41
    {"MODULE_CISAILLEMENT_TOTAL", "MOD_CISAIL_TOT", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 42
    {"E_YOUNG", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 43
    {"NU_YOUNG", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 44
    {"MU_VISCO", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 45
    {"MU_VISCO_SPHERIQUE", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 46
    {"MODULE_TANGENT_1D", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 47
    {"COMPRESSIBILITE_TANGENTE", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 48
    {"NB_INVERSION", "NB_INVER", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 49
    {"HYPER_CENTRE_HYSTERESIS", "CENTRE_HYSTER", nullptr, TENSEURBH, TEMPS_tdt, 0},  // 50
    {"SIGMA_REF", "SIG_REF", nullptr, TENSEURBH, TEMPS_tdt, 0},  // 51
    {"Q_SIG_HYST_Oi_A_R", "Q_SIG_HYS_0iR", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 52
    {"Q_SIG_HYST_R_A_T", "Q_SIG_HYS_RaT", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 53
    {"Q_DELTA_SIG_HYST", "Q_D_SIG_HYST", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 54
    {"COS_ALPHA_HYSTERESIS", "COS_ALPHA_HYS", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 55
    {"COS3PHI_SIG_HYSTERESIS", "COS3PHI_SIG_HYS", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 56
    {"COS3PHI_DELTA_SIG_HYSTERESIS", "CO3PHI_D_SIG_HYS", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 57
    {"FCT_AIDE", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 58
    {"NB_ITER_TOTAL_RESIDU", "NB_ITER_TOT_RES", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 59
    {"NB_INCRE_TOTAL_RESIDU", "NB_INCR_TOT_RES", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 60
    {"NB_APPEL_FCT", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 61
    {"NB_STEP", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 62
    {"ERREUR_RK", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 63
    {"PRESSION_HYST_REF", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 64
    {"PRESSION_HYST", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 65
    {"PRESSION_HYST_REF_M1", nullptr, nullptr, SCALAIRE, TEMPS_t, 1},  // 66
    {"PRESSION_HYST_T", nullptr, nullptr, SCALAIRE, TEMPS_t, 1},  // 67
    {"UN_DDL_ENUM_ETENDUE", "DDL_ENUM_ETENDUE", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 68
    {"ENERGIE_ELASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T", "ENERG_ELAST_i", nullptr, SCALAIRE, TEMPS_t, 1},  // 69
    {"ENERGIE_PLASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T", "ENERG_PLAST_i", nullptr, SCALAIRE, TEMPS_t, 1},  // 70
    {"ENERGIE_VISQUEUSE_INDIVIDUELLE_A_CHAQUE_LOI_A_T", "ENERG_VISQU_i", nullptr, SCALAIRE, TEMPS_t, 1},  // 71
    {"PROPORTION_LOI_MELANGE", "PROP_LOI_MEL", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 72
    {"FONC_PONDERATION", "F_POND", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 73
    {"POSITION_GEOMETRIQUE", "POSI_GEOM", nullptr, COORDONNEE, TEMPS_tdt, 1},  // 74
    {"POSITION_GEOMETRIQUE_t", "POSI_GEOM_t", nullptr, COORDONNEE, TEMPS_t, 1},  // 75
    {"POSITION_GEOMETRIQUE_t0", "POSI_GEOM_t0", nullptr, COORDONNEE, TEMPS_0, 1},  // 76
    {"CRISTALINITE", "CRISTA", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 77
    {"VOLUME_ELEMENT", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 78
    {"VOLUME_PTI", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 79
    {"EPAISSEUR_MOY_INITIALE", "EPAISS_MOY_0", nullptr, SCALAIRE, TEMPS_0, 1},  // 80
    {"EPAISSEUR_MOY_FINALE", "EPAISS_MOY_tdt", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 81
    {"SECTION_MOY_INITIALE", "SECT_MOY_0", nullptr, SCALAIRE, TEMPS_0, 1},  // 82
    {"SECTION_MOY_FINALE", "SECT_MOY_tdt", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 83
    {"EPAISSEUR_INITIALE", nullptr, nullptr, SCALAIRE, TEMPS_0, 1},  // 84
    {"EPAISSEUR_FINALE", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 85
    {"SECTION_INITIALE", nullptr, nullptr, SCALAIRE, TEMPS_0, 1},  // 86
    {"SECTION_FINALE", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 87
    {"VOL_ELEM_AVEC_PLAN_REF", "VOL_ELE_PLREF", nullptr, COORDONNEE, TEMPS_tdt, 1},  // 88
    {"INTEG_SUR_VOLUME", "INTEG_SUR_VOL", nullptr, VECTEUR, TEMPS_tdt, 1},  // 89
    {"INTEG_SUR_VOLUME_ET_TEMPS", "INTEG_SUR_VOL_ET_TEMPS", nullptr, VECTEUR, TEMPS_tdt, 1},  // 90
    {"STATISTIQUE", nullptr, nullptr, VECTEUR, TEMPS_tdt, 1},  // 91
    {"STATISTIQUE_ET_TEMPS", nullptr, nullptr, VECTEUR, TEMPS_tdt, 1},  // 92
    {"ENERGIE_HOURGLASS", "ENERG_HOURG", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 93
    {"PUISSANCE_BULK", "PUISS_BULK", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 94
    {"ENERGIE_BULK", "ENERG_BULK", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 95
    {"ENERGIE_STABMEMB_BIEL", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 96
    {"FORCE_STABMEMB_BIEL", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 97
    {"TENSEUR_COURBURE", "TENS_COURBURE", nullptr, TENSEURBB, TEMPS_tdt, 0},  // 98
    {"COURBURES_PRINCIPALES", "COURBURES_PRINC", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 99
    {"DIRECTIONS_PRINC_COURBURE", "DIR_PRINC_CURB", nullptr, COORDONNEE, TEMPS_tdt, 0},  // 100
    {"DIRECTIONS_PRINC_SIGMA", "DIR_PRINC_SIG", nullptr, COORDONNEE, TEMPS_tdt, 1},  // 101
    {"DIRECTIONS_PRINC_DEF", "DIR_PRINC_DEF", nullptr, COORDONNEE, TEMPS_tdt, 1},  // 102
    {"DIRECTIONS_PRINC_D", "DIR_PRINC_D", nullptr, COORDONNEE, TEMPS_tdt, 1},  // 103
    {"REPERE_LOCAL_ORTHO", "REP_LOC_ORTHO", nullptr, COORDONNEE, TEMPS_tdt, 1},  // 104
    {"REPERE_LOCAL_H", "REP_LOC_H", nullptr, COORDONNEE, TEMPS_tdt, 1},  // 105
    {"REPERE_LOCAL_B", "REP_LOC_H", nullptr, COORDONNEE, TEMPS_tdt, 1},  // 106
    {"REPERE_D_ANISOTROPIE", "REP_D_ANISO", nullptr, BASE__H, TEMPS_tdt, 0},  // 107
    {"EPS_TRANSPORTEE_ANISO", "EPS_TRANS_ANISO", nullptr, TENSEURHH, TEMPS_tdt, 1},  // 108
    {"SIGMA_DANS_ANISO", nullptr, nullptr, TENSEURHH, TEMPS_tdt, 1},  // 109
    {"DELTA_EPS_TRANSPORTEE_ANISO", "DELTA_EPS_TRANS_ANISO", nullptr, TENSEURHH, TEMPS_tdt, 1},  // 110
    {"DELTA_SIGMA_DANS_ANISO", nullptr, nullptr, TENSEURHH, TEMPS_tdt, 1},  // 111
    {"PARA_ORTHO", nullptr, nullptr, VECTEUR, TEMPS_tdt, 1},  // 112
    {"PARA_LOI_FAVIER", nullptr, nullptr, VECTEUR, TEMPS_tdt, 1},  // 113
    {"PARA_LOI_TYPE_MOONEY", nullptr, nullptr, VECTEUR, TEMPS_tdt, 1},  // 114
    {"SPHERIQUE_EPS", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 115
    {"Q_EPS", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 116
    {"COS3PHI_EPS", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 117
    {"SPHERIQUE_SIG", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 118
    {"Q_SIG", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 119
    {"COS3PHI_SIG", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 120
    {"SPHERIQUE_DEPS", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 121
    {"V_vol", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 122
    {"Q_DEPS", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 123
    {"COS3PHI_DEPS", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 124
    {"POTENTIEL", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 125
    {"FCT_POTENTIEL_ND", nullptr, nullptr, VECTEUR, TEMPS_tdt, 1},  // 126
    {"INVAR_B1", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 127
    {"INVAR_B2", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 128
    {"INVAR_B3", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 129
    {"INVAR_J1", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 130
    {"INVAR_J2", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 131
    {"INVAR_J3", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 132
    {"DEF_EQUIVALENTE", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 133
    {"DEF_EPAISSEUR", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 134
    {"D_EPAISSEUR", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 135
    {"DEF_LARGEUR", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 136
    {"D_LARGEUR", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 137
    {"DEF_MECANIQUE", nullptr, nullptr, TENSEURBB, TEMPS_tdt, 1},  // 138
    {"DEF_ASSO_LOI", nullptr, nullptr, TENSEURBB, TEMPS_tdt, 0},  // 139
    {"DEF_P_DANS_V_A", nullptr, nullptr, VECTEUR, TEMPS_tdt, 1},  // 140
    {"SIG_EPAISSEUR", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 141
    {"SIG_LARGEUR", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 142
    {"FORCE_GENE_EXT", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 143
    {"FORCE_GENE_INT", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 144
    {"FORCE_GENE_TOT", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 145
    {"RESIDU_GLOBAL", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 146
    {"FORCE_GENE_EXT_t", nullptr, nullptr, COORDONNEE, TEMPS_t, 1},  // 147
    {"FORCE_GENE_INT_t", nullptr, nullptr, COORDONNEE, TEMPS_t, 1},  // 148
    {"VECT_PRESSION", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 149
    {"PRESSION_SCALAIRE", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 150
    {"VECT_FORCE_VOLUM", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 151
    {"VECT_DIR_FIXE", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 152
    {"VECT_SURF_SUIV", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 153
    {"VECT_HYDRODYNA_Fn", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 154
    {"VECT_HYDRODYNA_Ft", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 155
    {"VECT_HYDRODYNA_T", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 156
    {"VECT_LINE", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 157
    {"VECT_LINE_SUIV", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 158
    {"VECT_REAC", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 159
    {"VECT_REAC_N", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 160
    {"NN_11", nullptr, "NN_", SCALAIRE, TEMPS_tdt, 1},  // 161
    {"NN_22", nullptr, "NN_", SCALAIRE, TEMPS_tdt, 1},  // 162
    {"NN_33", nullptr, "NN_", SCALAIRE, TEMPS_tdt, 1},  // 163
    {"NN_12", nullptr, "NN_", SCALAIRE, TEMPS_tdt, 1},  // 164
    {"NN_13", nullptr, "NN_", SCALAIRE, TEMPS_tdt, 1},  // 165
    {"NN_23", nullptr, "NN_", SCALAIRE, TEMPS_tdt, 1},  // 166
    {"MM_11", nullptr, "MM_", SCALAIRE, TEMPS_tdt, 1},  // 167
    {"MM_22", nullptr, "MM_", SCALAIRE, TEMPS_tdt, 1},  // 168
    {"MM_33", nullptr, "MM_", SCALAIRE, TEMPS_tdt, 1},  // 169
    {"MM_12", nullptr, "MM_", SCALAIRE, TEMPS_tdt, 1},  // 170
    {"MM_13", nullptr, "MM_", SCALAIRE, TEMPS_tdt, 1},  // 171
    {"MM_23", nullptr, "MM_", SCALAIRE, TEMPS_tdt, 1},  // 172
    {"DIRECTION_PLI", "DIR_PLI", nullptr, COORDONNEE, TEMPS_tdt, 1},  // 173
    {"DIRECTION_PLI_NORMEE", "DIR_PLI_NORM", nullptr, COORDONNEE, TEMPS_tdt, 1},  // 174
    {"INDIC_CAL_PLIS", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 175
    {"NN_SURF", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 176
    {"NN_SURF_t", nullptr, nullptr, COORDONNEE, TEMPS_t, 1},  // 177
    {"NN_SURF_t0", nullptr, nullptr, COORDONNEE, TEMPS_0, 1},  // 178
    {"N_FRONT", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 179
    {"N_FRONT_t", nullptr, nullptr, COORDONNEE, TEMPS_t, 1},  // 180
    {"N_FRONT_t0", nullptr, nullptr, COORDONNEE, TEMPS_0, 1},  // 181
    {"NOEUD_PROJECTILE_EN_CONTACT", "NOE_PR_CONTACT", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 182
    {"NOEUD_FACETTE_EN_CONTACT", "NOE_F_CONTACT", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 183
    {"GLISSEMENT_CONTACT", "GLISSE_CONTACT", nullptr, COORDONNEE, TEMPS_tdt, 1},  // 184
    {"PENETRATION_CONTACT", "PENE_CONTACT", nullptr, COORDONNEE, TEMPS_tdt, 1},  // 185
    {"GLISSEMENT_CONTACT_T", "GLISSE_CONTACT_T", nullptr, COORDONNEE, TEMPS_t, 1},  // 186
    {"PENETRATION_CONTACT_T", "PENE_CONTACT_T", nullptr, COORDONNEE, TEMPS_t, 1},  // 187
    {"FORCE_CONTACT", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 188
    {"FORCE_CONTACT_T", nullptr, nullptr, COORDONNEE, TEMPS_t, 1},  // 189
    {"CONTACT_NB_PENET", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 190
    {"CONTACT_NB_DECOL", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 191
    {"CONTACT_CAS_SOLIDE", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 192
    {"CONTACT_ENERG_PENAL", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 193
    {"CONTACT_COLLANT", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 194
    {"NUM_ZONE_CONTACT", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 195
    {"CONTACT_ENERG_GLISSE_ELAS", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 196
    {"CONTACT_ENERG_GLISSE_PLAS", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 197
    {"CONTACT_ENERG_GLISSE_VISQ", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 198
    {"CONTACT_PENALISATION_N", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 199
    {"CONTACT_PENALISATION_T", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 200
    {"NORMALE_CONTACT", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 201
    {"TEMPS_CPU_USER", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 202
    {"TEMPS_CPU_LOI_COMP", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 203
    {"TEMPS_CPU_METRIQUE", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 204
    {"GENERIQUE_UNE_GRANDEUR_GLOBALE", "GEN_GRANDEUR_GLOB", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 205
    {"GENERIQUE_UNE_CONSTANTE_GLOB_INT_UTILISATEUR", "GEN_CONST_GLOB_INT_USER", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 206
    {"GENERIQUE_UNE_CONSTANTE_GLOB_DOUBLE_UTILISATEUR", "GEN_CONST_GLOB_DOUBLE_USER", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 207
    {"GENERIQUE_UNE_VARIABLE_GLOB_DOUBLE_UTILISATEUR_0", "GEN_VAR_GLOB_DOUBLE_USER_0", nullptr, SCALAIRE, TEMPS_0, 1},  // 208
    {"GENERIQUE_UNE_VARIABLE_GLOB_DOUBLE_UTILISATEUR_T", "GEN_VAR_GLOB_DOUBLE_USER_T", nullptr, SCALAIRE, TEMPS_t, 1},  // 209
    {"GENERIQUE_UNE_VARIABLE_GLOB_DOUBLE_UTILISATEUR_TDT", "GEN_VAR_GLOB_DOUBLE_USER_TDT", nullptr, SCALAIRE, TEMPS_tdt, 1},  // 210
    {"DEPLACEMENT", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 211
    {"VITESSE", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 212
    {"ACCELERATION", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 213
    {"DELTA_XI", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 214
    {"XI_ITER_0", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 215
    {"MASSE_RELAX_DYN", nullptr, nullptr, COORDONNEE, TEMPS_tdt, 1},  // 216
    {"COMP_TORSEUR_REACTION", "COMP_TORS_REAC", "COMP_TORSEUR_REACTION", SCALAIRE, TEMPS_tdt, 1},  // 217
    {"NUM_NOEUD", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 218
    {"NUM_MAIL_NOEUD", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 219
    {"NUM_ELEMENT", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 220
    {"NUM_MAIL_ELEM", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 221
    {"NUM_PTI", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 222
    {"NUM_FACE", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 223
    {"NUM_ARETE", nullptr, nullptr, SCALAIRE, TEMPS_tdt, 1},  // 224
};

// Takes an int so that an enumeration value converts implicitly. The test is meaningful because
// the enumeration has int as its fixed underlying type, so a cast can produce any int: 0 and 225
// are refused, 1 and 224 pass.
bool ValideTypeQuelconque(int i) { return i >= 1 && i <= nb_TypeQuelconque; }

// Returns a reference into the constant table, which lives for the whole run, so callers copy the
// field they need and release nothing. The fonction text is the signature of the public function,
// with its own line end, and closes the error message.
const LigneTypeQuelconque& LigneQuelconque(EnumTypeQuelconque id, const char* fonction)
{
  if (!ValideTypeQuelconque(id))
  {
    // The cast to int is essential. Streaming id itself would select the operator<< of this
    // enumeration, which asks for the name of the same invalid value and would come back here
    // without end.
    std::cout << "\nErreur : valeur incorrecte du type EnumTypeQuelconque: id_TypeQuelconque="
              << static_cast<int>(id) << " !\n" << fonction;
    Sortie(1);
  }
  // Relies on Sortie having ended the run for a value out of range. Values start at 1 and rows at
  // 0, so ALMANSI (8) reads index 7.
  return lignes_TypeQuelconque[id - 1];
}

// Attributes of the value typa, for the functions that report "typa=".
const LigneTypeQuelconque& LigneTypa(EnumTypeQuelconque typa, const char* fonction)
{
  // Same range test and row shift as LigneQuelconque, with only the wording of the message
  // differing, so a change to the numbering rule has to be made in both functions.
  if (!ValideTypeQuelconque(typa))
  {
    std::cout << "\nErreur : valeur incorrecte du type EnumTypeQuelconque: typa= "
              << static_cast<int>(typa) << " !\n" << fonction;
    Sortie(1);
  }
  return lignes_TypeQuelconque[typa - 1];
}

// Common body of the two Id_nomTypeQuelconque overloads. The match is exact, case-sensitive and on
// the full name: ALMANSI gives 8, while almansi or the short name ALMANSI_TOT ends the run.
EnumTypeQuelconque ChercheTypeQuelconque(const std::string& nom, const char* fonction)
{
  const auto& m = ClassPourEnumTypeQuelconque::map_EnumTypeQuelconque();
  const auto il = m.find(nom);
  if (il == m.end())
  {
    std::cout << "\nErreur : nom du type de grandeur  '" << nom << " 'inconnu !\n" << fonction;
    Sortie(1);
  }
  // Dereferencing is valid only because the end() case has already left through Sortie.
  return il->second;
}
}  // namespace

// The map sits inside a function rather than at namespace scope, so it is ready even if another
// source file asks for it while its own static objects are being initialised. Callers share one
// instance by reference and must not expect to add entries.
const std::map<std::string, EnumTypeQuelconque>&
ClassPourEnumTypeQuelconque::map_EnumTypeQuelconque()
{
  // The lambda runs once, on the first call, and its result initialises the static. The language
  // makes concurrent first calls wait for that single initialisation, and const then prevents
  // later changes, so reading needs no lock.
  static const std::map<std::string, EnumTypeQuelconque> la_map = [] {
    std::map<std::string, EnumTypeQuelconque> m;
    // The counter is the enumeration value, hence the i - 1 for the row: the first pass stores
    // RIEN_TYPEQUELCONQUE with 1 and the last stores NUM_ARETE with 224.
    for (int i = 1; i <= nb_TypeQuelconque; ++i)
      m.emplace(lignes_TypeQuelconque[i - 1].nom, static_cast<EnumTypeQuelconque>(i));
    return m;
  }();
  return la_map;
}

// Copies one column of the table into a Tableau, which is indexed here from 1 like the
// enumeration. A value therefore serves as the index without a shift: position 98,
// TENSEUR_COURBURE, holds 0.
const Tableau<int>& ClassPourEnumTypeQuelconque::tt_GLOB()
{
  static const Tableau<int> le_tab = [] {
    // Sized in full before the loop, because the loop assigns to existing positions and does not
    // append.
    Tableau<int> t(nb_TypeQuelconque);
    for (int i = 1; i <= nb_TypeQuelconque; ++i)
      t(i) = lignes_TypeQuelconque[i - 1].globale;
    return t;
  }();
  return le_tab;
}

// Follows the same scheme as tt_GLOB for the instant column, filled once on first use: position
// 21, CONTRAINTE_MISES_T, holds TEMPS_t.
const Tableau<Enum_dure>& ClassPourEnumTypeQuelconque::tt_TQ_temps()
{
  static const Tableau<Enum_dure> le_tab = [] {
    Tableau<Enum_dure> t(nb_TypeQuelconque);
    for (int i = 1; i <= nb_TypeQuelconque; ++i)
      t(i) = lignes_TypeQuelconque[i - 1].temps;
    return t;
  }();
  return le_tab;
}

// Reads the size of the array instead of the constant, so the result is the upper bound, included,
// for a loop over tt_GLOB. The first call builds that array if nothing has used it yet.
int ClassPourEnumTypeQuelconque::NombreEnumTypeQuelconque() { return tt_GLOB().Taille(); }

std::string NomTypeQuelconque(EnumTypeQuelconque id_TypeQuelconque)
{
  // The characters of the row are copied into the returned std::string, so the caller owns its
  // text and can modify it without touching the table.
  return LigneQuelconque(id_TypeQuelconque, "NomTypeQuelconque(EnumTypeQuelconque ) \n").nom;
}

std::string NomTypeQuelconque_court(EnumTypeQuelconque id_TypeQuelconque)
{
  const LigneTypeQuelconque& l =
      LigneQuelconque(id_TypeQuelconque, "NomTypeQuelconque_court(EnumTypeQuelconque ) \n");
  // CONDUCTIVITE gives CONDUC, whereas FLUXD has a null short name and gives FLUXD. The full name
  // is never null, so the string is always built from real characters.
  return l.nom_court ? l.nom_court : l.nom;
}

std::string NomGeneriqueTypeQuelconque(EnumTypeQuelconque id_TypeQuelconque)
{
  const LigneTypeQuelconque& l = LigneQuelconque(id_TypeQuelconque, "NomGenerique(EnumTypeQuelconque ) \n");
  // The order of the tests sets the priority: generic, then short, then full name. NN_12 gives
  // NN_, GREEN_LAGRANGE gives GREEN_LAG and ALMANSI gives ALMANSI. Testing the short name first
  // would hide the generic one in a row that has both, such as COMP_TORSEUR_REACTION.
  if (l.nom_generique)
    return l.nom_generique;
  return l.nom_court ? l.nom_court : l.nom;
}

EnumTypeQuelconque Id_nomTypeQuelconque(const char* nom_TypeQuelconque)
{
  // Building a std::string from a null pointer is undefined, so null becomes an empty string. No
  // row has an empty name, so it then takes the ordinary unknown-name path and ends the run.
  return ChercheTypeQuelconque(nom_TypeQuelconque ? std::string(nom_TypeQuelconque) : std::string(),
                               "Id_nomTypeQuelconque(char* ) \n");
}

EnumTypeQuelconque Id_nomTypeQuelconque(const std::string& nom_TypeQuelconque)
{
  // Differs from the character overload only in the signature reported on error, which tells the
  // two entry points apart in the output.
  return ChercheTypeQuelconque(nom_TypeQuelconque, "Id_nomTypeQuelconque(string& ) \n");
}

// The way to test a word before Id_nomTypeQuelconque, which does not return for an unknown one. It
// searches the same map, so a true result guarantees that the conversion succeeds. Short and
// generic names give false: MISES is refused, CONTRAINTE_MISES is found.
bool Existe_typeQuelconque(const std::string& nom_TypeQuelconque)
{
  const auto& m = ClassPourEnumTypeQuelconque::map_EnumTypeQuelconque();
  return m.find(nom_TypeQuelconque) != m.end();
}

// Reads the table row directly, without building an array as the instant and frame queries do. For
// example SIGMA_PRINCIPALES gives COORDONNEE and CONTRAINTE_MISES gives SCALAIRE.
EnumTypeGrandeur Type_de_grandeur_associee(EnumTypeQuelconque typa)
{
  return LigneTypa(typa, "Type_de_grandeur_associee(EnumTypeQuelconque ) \n").grandeur;
}

Enum_dure EnumTypeQuelconqueTemps(EnumTypeQuelconque typa)
{
  // No range test is made here: the value goes straight to the indexing operator of the Tableau,
  // so an error is not reported with the name of this function. The enumeration converts to int
  // and needs no shift, so POSITION_GEOMETRIQUE_t0 (76) reads position 76 and gives TEMPS_0.
  return ClassPourEnumTypeQuelconque::tt_TQ_temps()(typa);
}

int EnumTypeQuelconqueGlobale(EnumTypeQuelconque typa)
{
  // Indexed in the same way as the instant query, again without a test of its own.
  // CONTRAINTE_COURANTE (5) gives 1 and DEF_ASSO_LOI (139) gives 0.
  return ClassPourEnumTypeQuelconque::tt_GLOB()(typa);
}

std::ostream& operator<<(std::ostream& sort, const EnumTypeQuelconque& a)
{
  // Writes the full name because it is the only one that the reader can convert back. The trailing
  // blank separates it from whatever follows, and since no name contains white space, one word
  // extraction recovers it whole. An invalid value ends the run inside NomTypeQuelconque before
  // the name is written.
  sort << NomTypeQuelconque(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, EnumTypeQuelconque& a)
{
  std::string mot;
  // Extraction skips leading white space and stops at the next one. When the stream has nothing
  // left to read, mot stays empty and the conversion below ends the run as for an unknown name, so
  // the caller does not get the chance to examine the stream state.
  entree >> mot;
  // An unknown word stops the run here, unlike the reader of EnumTypePilotage, which throws an
  // exception that a caller can catch. Passing c_str() selects the character overload, so the
  // message mentions the char* signature.
  a = Id_nomTypeQuelconque(mot.c_str());
  return entree;
}
