/*
 * Extends the basic Enum_ddl identifiers with a fixed catalogue of derived quantities and converts
 * between their names, positions and kinds. One constant table holds the data; a name map and a
 * table of ready-made objects are built from it on first use and then shared by the lookups.
 * Positions up to NbEnum_ddl() stand for basic identifiers, and the positions after them lead to
 * the table rows. A name becomes an object by copying the matching derived entry, or by wrapping
 * the basic identifier under the name "-". Queries on an object then go either to the Enum_ddl
 * functions or back to its row through posi.
 */
#include "enums/Ddl_enum_etendu.h"

#include <iostream>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "frame/Sortie.h"

namespace {
// Must equal the number of rows below. Too small a value does not compile; too large a value
// leaves zero-filled rows whose null nom cannot be turned into a std::string when the map is
// built.
const int nb_Dee = 137;

// One derived quantity.
struct LigneDee
{
  const char* nom;              // name
  // Several rows can share one value: the three Def_principale rows all carry EPS11, so enu alone
  // does not identify a derived quantity.
  Enum_ddl enu;                 // kind of component
  EnumTypeGrandeur grandeur;    // kind of value
  // Counted from 1 like the row numbers. A quantity that stands alone holds its own number, for
  // instance 31 for contrainte_mises.
  int premier;                  // index of the first entry of its family
  EnumTypeQuelconque equi;      // typed quantity, RIEN_TYPEQUELCONQUE when none
};

// Row order is part of the data: a row's number gives its position, is stored in premier and is
// used as a literal in Tab_FN_FT. Inserting a row in the middle shifts all of these for the rows
// after it, whereas adding at the end leaves the existing numbers alone.
const LigneDee lignes_Dee[nb_Dee] = {
    {"Green-Lagrange11", EPS11, TENSEURBB, 1, GREEN_LAGRANGE},  // 1
    {"Green-Lagrange22", EPS22, TENSEURBB, 1, GREEN_LAGRANGE},  // 2
    {"Green-Lagrange33", EPS33, TENSEURBB, 1, GREEN_LAGRANGE},  // 3
    {"Green-Lagrange12", EPS12, TENSEURBB, 1, GREEN_LAGRANGE},  // 4
    {"Green-Lagrange13", EPS13, TENSEURBB, 1, GREEN_LAGRANGE},  // 5
    {"Green-Lagrange23", EPS23, TENSEURBB, 1, GREEN_LAGRANGE},  // 6
    {"Almansi11", EPS11, TENSEURBB, 7, ALMANSI},  // 7
    {"Almansi22", EPS22, TENSEURBB, 7, ALMANSI},  // 8
    {"Almansi33", EPS33, TENSEURBB, 7, ALMANSI},  // 9
    {"Almansi12", EPS12, TENSEURBB, 7, ALMANSI},  // 10
    {"Almansi13", EPS13, TENSEURBB, 7, ALMANSI},  // 11
    {"Almansi23", EPS23, TENSEURBB, 7, ALMANSI},  // 12
    {"Cauchy_local11", SIG11, TENSEURBB, 13, RIEN_TYPEQUELCONQUE},  // 13
    {"Cauchy_local22", SIG22, TENSEURBB, 13, RIEN_TYPEQUELCONQUE},  // 14
    {"Cauchy_local33", SIG33, TENSEURBB, 13, RIEN_TYPEQUELCONQUE},  // 15
    {"Cauchy_local12", SIG12, TENSEURBB, 13, RIEN_TYPEQUELCONQUE},  // 16
    {"Cauchy_local13", SIG13, TENSEURBB, 13, RIEN_TYPEQUELCONQUE},  // 17
    {"Cauchy_local23", SIG23, TENSEURBB, 13, RIEN_TYPEQUELCONQUE},  // 18
    {"Almansi_local11", EPS11, TENSEURBB, 19, RIEN_TYPEQUELCONQUE},  // 19
    {"Almansi_local22", EPS22, TENSEURBB, 19, RIEN_TYPEQUELCONQUE},  // 20
    {"Almansi_local33", EPS33, TENSEURBB, 19, RIEN_TYPEQUELCONQUE},  // 21
    {"Almansi_local12", EPS12, TENSEURBB, 19, RIEN_TYPEQUELCONQUE},  // 22
    {"Almansi_local13", EPS13, TENSEURBB, 19, RIEN_TYPEQUELCONQUE},  // 23
    {"Almansi_local23", EPS23, TENSEURBB, 19, RIEN_TYPEQUELCONQUE},  // 24
    {"Def_principaleI", EPS11, SCALAIRE, 25, DEF_PRINCIPALES},  // 25
    {"Def_principaleII", EPS11, SCALAIRE, 26, DEF_PRINCIPALES},  // 26
    {"Def_principaleIII", EPS11, SCALAIRE, 27, DEF_PRINCIPALES},  // 27
    {"Sigma_principaleI", SIG11, SCALAIRE, 28, SIGMA_PRINCIPALES},  // 28
    {"Sigma_principaleII", SIG11, SCALAIRE, 29, SIGMA_PRINCIPALES},  // 29
    {"Sigma_principaleIII", SIG11, SCALAIRE, 30, SIGMA_PRINCIPALES},  // 30
    {"contrainte_mises", SIG11, SCALAIRE, 31, CONTRAINTE_MISES},  // 31
    {"contrainte_tresca", SIG11, SCALAIRE, 32, CONTRAINTE_TRESCA},  // 32
    {"def_plastique_cumulee", EPS11, SCALAIRE, 33, RIEN_TYPEQUELCONQUE},  // 33
    {"Vit_def11", DEPS11, TENSEURBB, 34, VITESSE_DEFORMATION_COURANTE},  // 34
    {"Vit_def22", DEPS22, TENSEURBB, 34, VITESSE_DEFORMATION_COURANTE},  // 35
    {"Vit_def33", DEPS33, TENSEURBB, 34, VITESSE_DEFORMATION_COURANTE},  // 36
    {"Vit_def12", DEPS12, TENSEURBB, 34, VITESSE_DEFORMATION_COURANTE},  // 37
    {"Vit_def13", DEPS13, TENSEURBB, 34, VITESSE_DEFORMATION_COURANTE},  // 38
    {"Vit_def23", DEPS23, TENSEURBB, 34, VITESSE_DEFORMATION_COURANTE},  // 39
    {"Vit_principaleI", DEPS11, SCALAIRE, 40, VIT_PRINCIPALES},  // 40
    {"Vit_principaleII", DEPS11, SCALAIRE, 41, VIT_PRINCIPALES},  // 41
    {"Vit_principaleIII", DEPS11, SCALAIRE, 42, VIT_PRINCIPALES},  // 42
    {"Delta_def11", EPS11, TENSEURBB, 43, DELTA_DEF},  // 43
    {"Delta_def22", EPS22, TENSEURBB, 43, DELTA_DEF},  // 44
    {"Delta_def33", EPS33, TENSEURBB, 43, DELTA_DEF},  // 45
    {"Delta_def12", EPS12, TENSEURBB, 43, DELTA_DEF},  // 46
    {"Delta_def13", EPS13, TENSEURBB, 43, DELTA_DEF},  // 47
    {"Delta_def23", EPS23, TENSEURBB, 43, DELTA_DEF},  // 48
    {"logarithmique11", EPS11, TENSEURBB, 49, LOGARITHMIQUE},  // 49
    {"logarithmique22", EPS22, TENSEURBB, 49, LOGARITHMIQUE},  // 50
    {"logarithmique33", EPS33, TENSEURBB, 49, LOGARITHMIQUE},  // 51
    {"logarithmique12", EPS12, TENSEURBB, 49, LOGARITHMIQUE},  // 52
    {"logarithmique13", EPS13, TENSEURBB, 49, LOGARITHMIQUE},  // 53
    {"logarithmique23", EPS23, TENSEURBB, 49, LOGARITHMIQUE},  // 54
    {"Almansi_totale11", EPS11, TENSEURBB, 55, ALMANSI_TOTAL},  // 55
    {"Almansi_totale22", EPS22, TENSEURBB, 55, ALMANSI_TOTAL},  // 56
    {"Almansi_totale33", EPS33, TENSEURBB, 55, ALMANSI_TOTAL},  // 57
    {"Almansi_totale12", EPS12, TENSEURBB, 55, ALMANSI_TOTAL},  // 58
    {"Almansi_totale13", EPS13, TENSEURBB, 55, ALMANSI_TOTAL},  // 59
    {"Almansi_totale23", EPS23, TENSEURBB, 55, ALMANSI_TOTAL},  // 60
    {"Green_Lagrange_totale11", EPS11, TENSEURBB, 61, GREEN_LAGRANGE_TOTAL},  // 61
    {"Green_Lagrange_totale22", EPS22, TENSEURBB, 61, GREEN_LAGRANGE_TOTAL},  // 62
    {"Green_Lagrange_totale33", EPS33, TENSEURBB, 61, GREEN_LAGRANGE_TOTAL},  // 63
    {"Green_Lagrange_totale12", EPS12, TENSEURBB, 61, GREEN_LAGRANGE_TOTAL},  // 64
    {"Green_Lagrange_totale13", EPS13, TENSEURBB, 61, GREEN_LAGRANGE_TOTAL},  // 65
    {"Green_Lagrange_totale23", EPS23, TENSEURBB, 61, GREEN_LAGRANGE_TOTAL},  // 66
    {"logarithmique_totale11", EPS11, TENSEURBB, 67, LOGARITHMIQUE_TOTALE},  // 67
    {"logarithmique_totale22", EPS22, TENSEURBB, 67, LOGARITHMIQUE_TOTALE},  // 68
    {"logarithmique_totale33", EPS33, TENSEURBB, 67, LOGARITHMIQUE_TOTALE},  // 69
    {"logarithmique_totale12", EPS12, TENSEURBB, 67, LOGARITHMIQUE_TOTALE},  // 70
    {"logarithmique_totale13", EPS13, TENSEURBB, 67, LOGARITHMIQUE_TOTALE},  // 71
    {"logarithmique_totale23", EPS23, TENSEURBB, 67, LOGARITHMIQUE_TOTALE},  // 72
    {"energie_elastique", EPS11, SCALAIRE, 73, RIEN_TYPEQUELCONQUE},  // 73
    {"dissipation_plastique", EPS11, SCALAIRE, 74, RIEN_TYPEQUELCONQUE},  // 74
    {"dissipation_visqueuse", EPS11, SCALAIRE, 75, RIEN_TYPEQUELCONQUE},  // 75
    {"masse_relax_dyn", X1, SCALAIRE, 76, RIEN_TYPEQUELCONQUE},  // 76
    {"def_duale_mises", EPS11, SCALAIRE, 77, DEF_DUALE_MISES},  // 77
    {"Spherique_eps", EPS11, SCALAIRE, 78, SPHERIQUE_EPS},  // 78
    {"Q_eps", EPS11, SCALAIRE, 79, Q_EPS},  // 79
    {"Cos3phi_eps", EPS11, SCALAIRE, 80, COS3PHI_EPS},  // 80
    {"Spherique_sig", SIG11, SCALAIRE, 81, SPHERIQUE_SIG},  // 81
    {"Q_sig", SIG11, SCALAIRE, 82, Q_SIG},  // 82
    {"Cos3phi_sig", SIG11, SCALAIRE, 83, COS3PHI_SIG},  // 83
    {"Spherique_Deps", DEPS11, SCALAIRE, 84, SPHERIQUE_DEPS},  // 84
    {"Q_Deps", DEPS11, SCALAIRE, 85, Q_DEPS},  // 85
    {"Cos3phi_Deps", DEPS11, SCALAIRE, 86, COS3PHI_DEPS},  // 86
    {"def_equivalente", DEPS11, SCALAIRE, 87, RIEN_TYPEQUELCONQUE},  // 87
    {"def_duale_mises_maxi", EPS11, SCALAIRE, 88, RIEN_TYPEQUELCONQUE},  // 88
    {"vitesse_def_equivalente", DEPS11, SCALAIRE, 89, RIEN_TYPEQUELCONQUE},  // 89
    {"reaction_normale", X1, SCALAIRE, 90, RIEN_TYPEQUELCONQUE},  // 90
    {"reaction_tangentielle", X1, SCALAIRE, 91, RIEN_TYPEQUELCONQUE},  // 91
    {"force_gene_ext", X1, COORDONNEE, 92, RIEN_TYPEQUELCONQUE},  // 92
    {"force_gene_int", X1, COORDONNEE, 93, RIEN_TYPEQUELCONQUE},  // 93
    {"pression_ext", X1, SCALAIRE, 94, RIEN_TYPEQUELCONQUE},  // 94
    {"N_11", SIG11, TENSEURBB, 95, RIEN_TYPEQUELCONQUE},  // 95
    {"N_22", SIG22, TENSEURBB, 95, RIEN_TYPEQUELCONQUE},  // 96
    {"N_33", SIG33, TENSEURBB, 95, RIEN_TYPEQUELCONQUE},  // 97
    {"N_12", SIG12, TENSEURBB, 95, RIEN_TYPEQUELCONQUE},  // 98
    {"N_13", SIG13, TENSEURBB, 95, RIEN_TYPEQUELCONQUE},  // 99
    {"N_23", SIG23, TENSEURBB, 95, RIEN_TYPEQUELCONQUE},  // 100
    {"M_11", SIG11, TENSEURBB, 101, RIEN_TYPEQUELCONQUE},  // 101
    {"M_22", SIG22, TENSEURBB, 101, RIEN_TYPEQUELCONQUE},  // 102
    {"M_33", SIG33, TENSEURBB, 101, RIEN_TYPEQUELCONQUE},  // 103
    {"M_12", SIG12, TENSEURBB, 101, RIEN_TYPEQUELCONQUE},  // 104
    {"M_13", SIG13, TENSEURBB, 101, RIEN_TYPEQUELCONQUE},  // 105
    {"M_23", SIG23, TENSEURBB, 101, RIEN_TYPEQUELCONQUE},  // 106
    {"norme_gradT", GRADT1, SCALAIRE, 107, RIEN_TYPEQUELCONQUE},  // 107
    {"norme_DgradT", DGRADT1, SCALAIRE, 108, RIEN_TYPEQUELCONQUE},  // 108
    {"norme_dens_flux", FLUXD1, SCALAIRE, 109, RIEN_TYPEQUELCONQUE},  // 109
    {"contact_actif", X1, SCALAIRE, 110, RIEN_TYPEQUELCONQUE},  // 110
    {"DeltagradT1", GRADT1, COORDONNEE, 111, RIEN_TYPEQUELCONQUE},  // 111
    {"DeltagradT2", GRADT1, COORDONNEE, 111, RIEN_TYPEQUELCONQUE},  // 112
    {"DeltagradT3", GRADT1, COORDONNEE, 111, RIEN_TYPEQUELCONQUE},  // 113
    {"N_surf_1", X1, COORDONNEE, 114, NN_SURF},  // 114
    {"N_surf_2", X2, COORDONNEE, 114, NN_SURF},  // 115
    {"N_surf_3", X3, COORDONNEE, 114, NN_SURF},  // 116
    {"N_surf_1_t", X1, COORDONNEE, 117, NN_SURF_t},  // 117
    {"N_surf_2_t", X2, COORDONNEE, 117, NN_SURF_t},  // 118
    {"N_surf_3_t", X3, COORDONNEE, 117, NN_SURF_t},  // 119
    {"N_surf_1_t0", X1, COORDONNEE, 120, NN_SURF_t0},  // 120
    {"N_surf_2_t0", X2, COORDONNEE, 120, NN_SURF_t0},  // 121
    {"N_surf_3_t0", X3, COORDONNEE, 120, NN_SURF_t0},  // 122
    {"X1_t", X1, COORDONNEE, 123, POSITION_GEOMETRIQUE_t},  // 123
    {"X2_t", X2, COORDONNEE, 123, POSITION_GEOMETRIQUE_t},  // 124
    {"X3_t", X3, COORDONNEE, 123, POSITION_GEOMETRIQUE_t},  // 125
    {"X1_t0", X1, COORDONNEE, 126, POSITION_GEOMETRIQUE_t0},  // 126
    {"X2_t0", X2, COORDONNEE, 126, POSITION_GEOMETRIQUE_t0},  // 127
    {"X3_t0", X3, COORDONNEE, 126, POSITION_GEOMETRIQUE_t0},  // 128
    {"Masse_diago_noeud", X1, SCALAIRE, 129, RIEN_TYPEQUELCONQUE},  // 129
    {"comp_tors_reaction", X1, SCALAIRE, 130, COMP_TORSEUR_REACTION},  // 130
    {"I_B", EPS11, SCALAIRE, 131, INVAR_B1},  // 131
    {"II_B", EPS11, SCALAIRE, 132, INVAR_B2},  // 132
    {"III_B", EPS11, SCALAIRE, 133, INVAR_B3},  // 133
    {"J1", EPS11, SCALAIRE, 134, INVAR_J1},  // 134
    {"J2", EPS11, SCALAIRE, 135, INVAR_J2},  // 135
    {"J3", EPS11, SCALAIRE, 136, INVAR_J3},  // 136
    {"ERREUR_RELATIVE", ERREUR, SCALAIRE, 137, ERREUR_SIG_RELATIVE},  // 137
};

// Index in tab_Dee of a derived identifier (position - 57).
int IndiceDee(int posi) { return posi - NbEnum_ddl(); }

// The noreturn promise holds only as long as Sortie does not come back; the constructors rely on
// it so that no object is left with an unknown name.
[[noreturn]] void ErreurConstruction(const std::string& no)
{
  std::cout << "\n erreur de construction d un  Ddl_enum_etendu !!"
            << " le nom " << no << " n'est pas connu "
            << "\n Ddl_enum_etendu(Enum_ddl en = NU_DDL, string no = )";
  Sortie(1);
}
}  // namespace

// Gives the row number, counted from 1, for each derived name: "Almansi11" gives 7. Basic names
// are not in it, so callers must look those up separately.
const std::map<std::string, int>& Ddl_enum_etendu::map_Ddl_enum_etendu()
{
  // Built once, at the first call, which lets other static objects use it whatever the order of
  // initialisation between source files.
  static const std::map<std::string, int> la_map = [] {
    std::map<std::string, int> m;
    // emplace keeps the first number when a name is repeated, so names must stay distinct or the
    // later row could not be found by name.
    for (int i = 1; i <= nb_Dee; ++i)
      m.emplace(lignes_Dee[i - 1].nom, i);
    return m;
  }();
  return la_map;
}

// Ready-made objects for the derived quantities, indexed from 1 with the same numbers as the map,
// so that a result of the map can be used here directly.
const Tableau<Ddl_enum_etendu>& Ddl_enum_etendu::tab_Dee()
{
  static const Tableau<Ddl_enum_etendu> le_tab = [] {
    Tableau<Ddl_enum_etendu> t(nb_Dee);
    for (int i = 1; i <= nb_Dee; ++i)
    {
      // The fields are filled one by one rather than through the constructor taking a name: that
      // one goes through Affecte, which would call tab_Dee again while le_tab is still being
      // initialised.
      t(i).nom = lignes_Dee[i - 1].nom;
      t(i).enu = lignes_Dee[i - 1].enu;
      // Derived positions start just after the basic ones. With 57 basic identifiers, row 7 would
      // get position 64, and IndiceDee(64) would give 7 back.
      t(i).posi = NbEnum_ddl() + i;
    }
    return t;
  }();
  return le_tab;
}

int Ddl_enum_etendu::taillTab() { return nb_Dee; }

const Tableau<Ddl_enum_etendu>& Ddl_enum_etendu::Tab_FN_FT()
{
  static const Tableau<Ddl_enum_etendu> le_tab = [] {
    Tableau<Ddl_enum_etendu> t(2);
    // Rows 90 and 91 are reaction_normale and reaction_tangentielle; these literals must follow
    // any renumbering of the table.
    t(1) = tab_Dee()(90);
    t(2) = tab_Dee()(91);
    return t;
  }();
  return le_tab;
}

// Also the highest valid position, that of the last row, since derived positions follow the basic
// ones without a gap.
int Ddl_enum_etendu::NBmax_ddl_enum_etendue() { return NbEnum_ddl() + taillTab(); }

// Sets the whole object from a name and tells whether it was found. On false the object is
// untouched, which leaves the choice of error handling to the caller.
bool Ddl_enum_etendu::Affecte(const std::string& no)
{
  // Derived names are searched first, so a name known to both sets would resolve to the derived
  // entry.
  const auto& m = map_Ddl_enum_etendu();
  const auto il = m.find(no);
  if (il != m.end())
  {
    *this = tab_Dee()(il->second);
    return true;
  }
  if (ExisteEnum_ddl(no))
  {
    // A basic identifier does not keep its text here: "-" marks it, and the name is recovered from
    // enu when needed. Its position is the enum value itself.
    nom = "-";
    enu = Id_nom_ddl(no);
    posi = enu;
    return true;
  }
  return false;
}

// en counts only when no is "-". With any other name Affecte replaces all the fields, so (SIG11,
// "Almansi11") ends up with EPS11 and the position of row 7.
Ddl_enum_etendu::Ddl_enum_etendu(Enum_ddl en, std::string no) : nom(no), enu(en), posi(en)
{
  if (no == "-")
    return;
  if (!Affecte(no))
    ErreurConstruction(no);
}

// With "-" the object stays at NU_DDL; any other name must be known, or the program stops with an
// error message.
Ddl_enum_etendu::Ddl_enum_etendu(std::string no) : nom(no), enu(NU_DDL), posi(NU_DDL)
{
  if (no == "-")
    return;
  if (!Affecte(no))
    ErreurConstruction(no);
}

std::string Ddl_enum_etendu::Nom_plein() const { return Nom_vide() ? Nom_ddl(enu) : nom; }

std::string Ddl_enum_etendu::NomGenerique() const
{
  if (Nom_vide())
    return NomGeneric(enu);
  // the own name less its first and last characters
  if (nom.size() < 2)
    return std::string();
  // The size test above matters because nom.size() is unsigned: for a single character, size() - 2
  // would wrap to a huge length.
  return nom.substr(1, nom.size() - 2);
}

// For a derived quantity posi must point into the table, as it does for objects copied from
// tab_Dee; there is no range test here, unlike in PremierDdlEnumEtenduFamille.
EnumTypeGrandeur Ddl_enum_etendu::TypeDeGrandeur() const
{
  if (Nom_vide())
    return TypeGrandeur(enu);
  // IndiceDee counts from 1 and the C array from 0, hence the - 1: contrainte_mises has index 31
  // and is read at lignes_Dee[30].
  return lignes_Dee[IndiceDee(posi) - 1].grandeur;
}

// Lets a caller test a name beforehand, since the constructors and RecupDdl_enum_etendu end the
// program on an unknown one.
bool Ddl_enum_etendu::VerifExistence(std::string no)
{
  return ExisteEnum_ddl(no) || map_Ddl_enum_etendu().count(no) > 0;
}

// Same conversion as the constructor from a name, but basic identifiers are tried first and the
// failure message is its own.
Ddl_enum_etendu Ddl_enum_etendu::RecupDdl_enum_etendu(std::string no)
{
  if (ExisteEnum_ddl(no))
    return Ddl_enum_etendu(Id_nom_ddl(no), "-");
  const auto& m = map_Ddl_enum_etendu();
  const auto il = m.find(no);
  if (il == m.end())
  {
    std::cout << "\n erreur il n'existe pas de type de ddl etendue correspondant à " << no
              << " !!!!!"
              << "\n Ddl_enum_etendu RecupDdl_enum_etendu(string rep)";
    // Execution must not continue past this call, because il is the end iterator and is
    // dereferenced below.
    Sortie(1);
  }
  return tab_Dee()(il->second);
}

// Wraps each basic identifier under the name "-", keeping order and duplicates; an empty list
// gives an empty list.
List_io<Ddl_enum_etendu> Ddl_enum_etendu::TransfoList_io(const List_io<Enum_ddl>& li)
{
  List_io<Ddl_enum_etendu> resu;
  for (const Enum_ddl e : li)
    resu.push_back(Ddl_enum_etendu(e, "-"));
  return resu;
}

Tableau<Ddl_enum_etendu> Ddl_enum_etendu::TransfoTableau(const Tableau<Enum_ddl>& ta)
{
  const int n = ta.Taille();
  // Sized in advance, then each element is overwritten; Tableau is indexed from 1 to n.
  Tableau<Ddl_enum_etendu> resu(n);
  for (int i = 1; i <= n; ++i)
    resu(i) = Ddl_enum_etendu(ta(i), "-");
  return resu;
}

// Linear search with the operator== of the class, stopping at the first match; an empty list gives
// false.
bool Ddl_enum_etendu::Existe_dans_la_liste(const List_io<Ddl_enum_etendu>& li,
                                           const Ddl_enum_etendu& a)
{
  for (const Ddl_enum_etendu& d : li)
    if (d == a)
      return true;
  return false;
}

// Returns the quantity that heads the family of a. "Almansi12" is row 10 with premier 7, so the
// result is "Almansi11"; "Def_principaleII" is row 26 with premier 26 and is returned as it is.
Ddl_enum_etendu Ddl_enum_etendu::PremierDdlEnumEtenduFamille(const Ddl_enum_etendu& a)
{
  if (a.Nom_vide())
    return Ddl_enum_etendu(PremierDdlFamille(a.enu), "-");
  const int i = IndiceDee(a.posi);
  // Checked before the table is read, since a position outside the derived range would index
  // beyond the array.
  if (i < 1 || i > nb_Dee)
  {
    std::cout << "\n *** erreur *** cas non prevu " << a
              << "\n Ddl_enum_etendu::PremierDdlEnumEtenduFamille(..." << std::endl;
    Sortie(1);
  }
  const int premier = lignes_Dee[i - 1].premier;
  if (premier == i)
    return a;
  return tab_Dee()(premier);
}

// Gives the typed quantity that covers a, or RIEN_TYPEQUELCONQUE when there is none. The choice
// between basic and derived is made on posi here, not on the name.
EnumTypeQuelconque Ddl_enum_etendu::Equivalent_en_grandeur_quelconque(const Ddl_enum_etendu& a)
{
  if (a.posi <= NbEnum_ddl())
  {
    const EnumTypeQuelconque t = Equi_Enum_ddl_en_enu_quelconque(a.enu);
    // UN_DDL_ENUM_ETENDUE is turned into RIEN_TYPEQUELCONQUE so that callers have a single value
    // to test for "no equivalent".
    return (t == UN_DDL_ENUM_ETENDUE) ? RIEN_TYPEQUELCONQUE : t;
  }
  return lignes_Dee[IndiceDee(a.posi) - 1].equi;
}

// Splits entree in two, keeping the order: quantities with a typed equivalent add that type to
// equivalents, the others go unchanged to restants. Nothing is merged, so "Almansi11" and
// "Almansi22" put ALMANSI in the list twice.
void Ddl_enum_etendu::Equivalent_en_grandeur_quelconque(const std::list<Ddl_enum_etendu>& entree,
                                                        std::list<EnumTypeQuelconque>& equivalents,
                                                        std::list<Ddl_enum_etendu>& restants)
{
  // Both outputs are emptied before entree is read, so restants must not be the same list as
  // entree.
  equivalents.clear();
  restants.clear();
  for (const Ddl_enum_etendu& d : entree)
  {
    const EnumTypeQuelconque t = Equivalent_en_grandeur_quelconque(d);
    if (t != RIEN_TYPEQUELCONQUE)
      equivalents.push_back(t);
    else
      restants.push_back(d);
  }
}

// Writes a blank and then the full name. Derived names contain no blanks, so operator>> can read
// them back as one word.
std::ostream& operator<<(std::ostream& sort, const Ddl_enum_etendu& a)
{
  sort << " " << a.Nom_plein();
  return sort;
}

// Reads one word and builds the object from it. An unknown name ends the program through the
// constructor instead of setting the stream's fail state.
std::istream& operator>>(std::istream& entree, Ddl_enum_etendu& a)
{
  std::string mot;
  entree >> mot;
  a = Ddl_enum_etendu(mot);
  return entree;
}
