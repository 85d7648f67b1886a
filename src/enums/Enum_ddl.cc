/*
 * Describes the degrees of freedom of the computation: names, families, dimension dependence,
 * reactions and component indices. Most answers come from one table with a row per value, reached
 * through a checked lookup that stops the run on a value outside the enumeration. Other functions
 * compute on the values themselves, which works because the members of a family are consecutive.
 * The dimension and the axisymmetric setting are read from ParaGlob at each call, while the name
 * map and the index tables are built once and then shared by reference.
 */
#include "enums/Enum_ddl.h"

#include <iomanip>
#include <iostream>

#include "containers/Tableau.h"
#include "containers/Tableau2.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"

namespace {
// Must equal the number of rows written below: a missing row would be filled with zeros, and its
// null keyword could not be turned into a string for the name map.
const int nb_ddl = 57;

// Attributes of one value.
struct LigneDdl
{
  const char* nom;              // keyword
  Enum_ddl premier;             // first member of the family
  // Also serves Meme_famille as the mark of a family with several members.
  bool fonc_dim;                // number of members in use depends on the dimension
  EnumTypeGrandeur grandeur;    // kind of quantity
  const char* nom_generique;    // name shared by the family
  EnumTypeQuelconque equi;      // typed quantity of the family
  Enum_ddl reaction;            // its reaction, NU_DDL when it has none
};

// Row i - 1 describes value i, so rows must follow the enumeration. Vector members stand in the
// order 1, 2, 3 and tensor members in the order 11, 22, 33, 12, 23, 13; the family arithmetic
// below depends on both orders.
const LigneDdl lignes_ddl[nb_ddl] = {
    {"X1", X1, true, COORDONNEE, "Xi", POSITION_GEOMETRIQUE, R_X1},  // 1
    {"X2", X1, true, COORDONNEE, "Xi", POSITION_GEOMETRIQUE, R_X2},  // 2
    {"X3", X1, true, COORDONNEE, "Xi", POSITION_GEOMETRIQUE, R_X3},  // 3
    {"EPAIS", EPAIS, false, SCALAIRE, "EPAIS", UN_DDL_ENUM_ETENDUE, R_EPAIS},  // 4
    {"TEMP", TEMP, false, SCALAIRE, "TEMP", UN_DDL_ENUM_ETENDUE, R_TEMP},  // 5
    {"UX", UX, true, COORDONNEE, "Ui", DEPLACEMENT, NU_DDL},  // 6
    {"UY", UX, true, COORDONNEE, "Ui", DEPLACEMENT, NU_DDL},  // 7
    {"UZ", UX, true, COORDONNEE, "Ui", DEPLACEMENT, NU_DDL},  // 8
    {"V1", V1, true, COORDONNEE, "Vi", VITESSE, R_V1},  // 9
    {"V2", V1, true, COORDONNEE, "Vi", VITESSE, R_V2},  // 10
    {"V3", V1, true, COORDONNEE, "Vi", VITESSE, R_V3},  // 11
    {"PR", PR, false, SCALAIRE, "PR", UN_DDL_ENUM_ETENDUE, NU_DDL},  // 12
    {"GAMMA1", GAMMA1, true, COORDONNEE, "GAMMAi", ACCELERATION, R_GAMMA1},  // 13
    {"GAMMA2", GAMMA1, true, COORDONNEE, "GAMMAi", ACCELERATION, R_GAMMA2},  // 14
    {"GAMMA3", GAMMA1, true, COORDONNEE, "GAMMAi", ACCELERATION, R_GAMMA3},  // 15
    {"SIG11", SIG11, true, TENSEUR, "Sigmaij", CONTRAINTE_COURANTE, NU_DDL},  // 16
    {"SIG22", SIG11, true, TENSEUR, "Sigmaij", CONTRAINTE_COURANTE, NU_DDL},  // 17
    {"SIG33", SIG11, true, TENSEUR, "Sigmaij", CONTRAINTE_COURANTE, NU_DDL},  // 18
    {"SIG12", SIG11, true, TENSEUR, "Sigmaij", CONTRAINTE_COURANTE, NU_DDL},  // 19
    {"SIG23", SIG11, true, TENSEUR, "Sigmaij", CONTRAINTE_COURANTE, NU_DDL},  // 20
    {"SIG13", SIG11, true, TENSEUR, "Sigmaij", CONTRAINTE_COURANTE, NU_DDL},  // 21
    {"ERREUR", ERREUR, false, SCALAIRE, "ERREUR", UN_DDL_ENUM_ETENDUE, NU_DDL},  // 22
    {"EPS11", EPS11, true, TENSEUR, "Epsilonij", DEFORMATION_COURANTE, NU_DDL},  // 23
    {"EPS22", EPS11, true, TENSEUR, "Epsilonij", DEFORMATION_COURANTE, NU_DDL},  // 24
    {"EPS33", EPS11, true, TENSEUR, "Epsilonij", DEFORMATION_COURANTE, NU_DDL},  // 25
    {"EPS12", EPS11, true, TENSEUR, "Epsilonij", DEFORMATION_COURANTE, NU_DDL},  // 26
    {"EPS23", EPS11, true, TENSEUR, "Epsilonij", DEFORMATION_COURANTE, NU_DDL},  // 27
    {"EPS13", EPS11, true, TENSEUR, "Epsilonij", DEFORMATION_COURANTE, NU_DDL},  // 28
    {"DEPS11", DEPS11, true, TENSEUR, "Dij", VITESSE_DEFORMATION_COURANTE, NU_DDL},  // 29
    {"DEPS22", DEPS11, true, TENSEUR, "Dij", VITESSE_DEFORMATION_COURANTE, NU_DDL},  // 30
    {"DEPS33", DEPS11, true, TENSEUR, "Dij", VITESSE_DEFORMATION_COURANTE, NU_DDL},  // 31
    {"DEPS12", DEPS11, true, TENSEUR, "Dij", VITESSE_DEFORMATION_COURANTE, NU_DDL},  // 32
    {"DEPS23", DEPS11, true, TENSEUR, "Dij", VITESSE_DEFORMATION_COURANTE, NU_DDL},  // 33
    {"DEPS13", DEPS11, true, TENSEUR, "Dij", VITESSE_DEFORMATION_COURANTE, NU_DDL},  // 34
    {"PROP_CRISTA", PROP_CRISTA, false, SCALAIRE, "PROP_CRISTA", UN_DDL_ENUM_ETENDUE, NU_DDL},  // 35
    {"DELTA_TEMP", DELTA_TEMP, false, SCALAIRE, "DELTA_TEMP", UN_DDL_ENUM_ETENDUE, NU_DDL},  // 36
    {"FLUXD1", FLUXD1, true, COORDONNEE, "FLUXD", FLUXD, NU_DDL},  // 37
    {"FLUXD2", FLUXD1, true, COORDONNEE, "FLUXD", FLUXD, NU_DDL},  // 38
    {"FLUXD3", FLUXD1, true, COORDONNEE, "FLUXD", FLUXD, NU_DDL},  // 39
    {"R_TEMP", R_TEMP, false, SCALAIRE, "R_TEMP", UN_DDL_ENUM_ETENDUE, NU_DDL},  // 40
    {"GRADT1", GRADT1, true, COORDONNEE, "GRADT", GRADT, NU_DDL},  // 41
    {"GRADT2", GRADT1, true, COORDONNEE, "GRADT", GRADT, NU_DDL},  // 42
    {"GRADT3", GRADT1, true, COORDONNEE, "GRADT", GRADT, NU_DDL},  // 43
    {"DGRADT1", DGRADT1, true, COORDONNEE, "DGRADT", DGRADT, NU_DDL},  // 44
    {"DGRADT2", DGRADT1, true, COORDONNEE, "DGRADT", DGRADT, NU_DDL},  // 45
    {"DGRADT3", DGRADT1, true, COORDONNEE, "DGRADT", DGRADT, NU_DDL},  // 46
    {"R_X1", R_X1, true, COORDONNEE, "R_Xi", UN_DDL_ENUM_ETENDUE, NU_DDL},  // 47
    {"R_X2", R_X1, true, COORDONNEE, "R_Xi", UN_DDL_ENUM_ETENDUE, NU_DDL},  // 48
    {"R_X3", R_X1, true, COORDONNEE, "R_Xi", UN_DDL_ENUM_ETENDUE, NU_DDL},  // 49
    {"R_EPAIS", R_EPAIS, false, SCALAIRE, "R_EPAIS", UN_DDL_ENUM_ETENDUE, NU_DDL},  // 50
    {"R_V1", R_V1, true, COORDONNEE, "R_Vi", UN_DDL_ENUM_ETENDUE, NU_DDL},  // 51
    {"R_V2", R_V1, true, COORDONNEE, "R_Vi", UN_DDL_ENUM_ETENDUE, NU_DDL},  // 52
    {"R_V3", R_V1, true, COORDONNEE, "R_Vi", UN_DDL_ENUM_ETENDUE, NU_DDL},  // 53
    {"R_GAMMA1", R_GAMMA1, true, COORDONNEE, "R_GAMMAi", UN_DDL_ENUM_ETENDUE, NU_DDL},  // 54
    {"R_GAMMA2", R_GAMMA1, true, COORDONNEE, "R_GAMMAi", UN_DDL_ENUM_ETENDUE, NU_DDL},  // 55
    {"R_GAMMA3", R_GAMMA1, true, COORDONNEE, "R_GAMMAi", UN_DDL_ENUM_ETENDUE, NU_DDL},  // 56
    {"NU_DDL", NU_DDL, false, RIEN_TYPEGRANDEUR, "NU_DDL", UN_DDL_ENUM_ETENDUE, NU_DDL},  // 57
};

// Takes an int so that a number outside the enumeration can be tested before it is used as an
// index.
bool ValideDdl(int i) { return i >= 1 && i <= nb_ddl; }

// Row of a; a value outside the enumeration stops the run through Nom_ddl, after the
// optional preamble.
const LigneDdl& LigneDuDdl(Enum_ddl a, bool avec_preambule)
{
  if (!ValideDdl(a))
  {
    if (avec_preambule)
      std::cout << "\nErreur : valeur incorrecte du type Enum_ddl: ";
    // Nom_ddl makes the same range test, so it prints its message and ends the run here; the table
    // access below is reached with a valid value.
    Nom_ddl(a);
  }
  return lignes_ddl[a - 1];
}

// These families share one component order, which lets the plane selection use the same offsets
// for the three of them.
bool FamilleTenseur(Enum_ddl f) { return f == SIG11 || f == EPS11 || f == DEPS11; }

// Members of a family of kind g in dimension d (2 or 3).
int NombreMembres(EnumTypeGrandeur g, int d)
{
  switch (g)
  {
    case SCALAIRE: return 1;
    case COORDONNEE: return d;
    // In the plane the components kept are 11, 22 and 12.
    case TENSEUR: return (d == 2) ? 3 : 6;
    default: return 0;
  }
}

// Members of the family of a in use in the dimension, n members for a vector family.
Tableau<Enum_ddl> MembresEnService(Enum_ddl a, bool axi)
{
  // Going back to the first member makes the result the same whichever member is given.
  const Enum_ddl f = PremierDdlFamille(a);
  const int d = ParaGlob::Dimension();
  // In dimension 1 a family is reduced to its first member, whatever its kind. NU_DDL thus gives
  // one entry here, but an empty table in dimension 2 or 3.
  if (d == 1)
  {
    Tableau<Enum_ddl> t(1);
    t(1) = f;
    return t;
  }
  const EnumTypeGrandeur g = TypeGrandeur(f);
  int n = NombreMembres(g, d);
  if (d == 2 && FamilleTenseur(f))
  {
    Tableau<Enum_ddl> t(3);
    t(1) = f;
    t(2) = static_cast<Enum_ddl>(f + 1);
    // Offset 3 skips the 33 component: for SIG11, 16, the members are 16, 17 and 19, that is
    // SIG11, SIG22 and SIG12.
    t(3) = static_cast<Enum_ddl>(f + 3);
    return t;
  }
  // In an axisymmetric computation the third component of a vector is left out, so X1 gives X1 and
  // X2. Tensors keep their six members, and callers that pass false keep three vector components.
  if (axi && d == 3 && g == COORDONNEE && ParaGlob::AxiSymetrie())
    n = 2;
  Tableau<Enum_ddl> t(n);
  for (int k = 1; k <= n; ++k)
    t(k) = static_cast<Enum_ddl>(f + k - 1);
  return t;
}

// Builds the table giving the two tensor indices of each component, one row per component and one
// index per column. Callers pass 1, 3 or 6; a larger n would run past the list of pairs.
Tableau2<int> Ordre(int n)
{
  Tableau2<int> t(n, 2, 0);
  const int paires[6][2] = {{1, 1}, {2, 2}, {3, 3}, {1, 2}, {2, 3}, {1, 3}};
  // Places of 11, 22 and 12 in the list of pairs. With n = 3, row 3 takes place 3 and gets (1, 2);
  // without this selection it would get (3, 3).
  const int rang3[3] = {0, 1, 3};
  for (int k = 1; k <= n; ++k)
  {
    const int p = (n == 3) ? rang3[k - 1] : k - 1;
    t(k, 1) = paires[p][0];
    t(k, 2) = paires[p][1];
  }
  return t;
}
}  // namespace

const std::map<std::string, Enum_ddl>& ClassPourEnum_ddl::map_Enum_ddl()
{
  // Built on the first call, so it is ready even when another static object asks for it during its
  // own construction.
  static const std::map<std::string, Enum_ddl> la_map = [] {
    std::map<std::string, Enum_ddl> m;
    // Values count from 1 and rows from 0, hence the shift in the row index.
    for (int i = 1; i <= nb_ddl; ++i)
      m.emplace(lignes_ddl[i - 1].nom, static_cast<Enum_ddl>(i));
    return m;
  }();
  return la_map;
}

int NbEnum_ddl() { return nb_ddl; }

std::string Nom_ddl(Enum_ddl id_nom)
{
  // Tests the range itself instead of calling LigneDuDdl, which comes here for a wrong value: the
  // two would call each other without end.
  if (!ValideDdl(id_nom))
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_ddl !\n"
              << "NOM_DDL(Enum_ddl ) \n";
    Sortie(1);
  }
  return lignes_ddl[id_nom - 1].nom;
}

Enum_ddl Id_nom_ddl(const std::string& nom)
{
  // Searches with find, so an unknown name adds nothing to the shared map.
  const auto& m = ClassPourEnum_ddl::map_Enum_ddl();
  const auto il = m.find(nom);
  if (il == m.end())
  {
    std::cout << "\nErreur : nom du degre de liberte inconnu ! (" << nom << ") \n"
              << "ID_NOM_DDL(const string& ) \n";
    Sortie(1);
  }
  return il->second;
}

// Lets a caller test a word beforehand, since Id_nom_ddl ends the run on an unknown one.
bool ExisteEnum_ddl(const std::string& nom)
{
  const auto& m = ClassPourEnum_ddl::map_Enum_ddl();
  return m.find(nom) != m.end();
}

Enum_ddl PremierDdlFamille(Enum_ddl a) { return LigneDuDdl(a, true).premier; }

bool Meme_famille(Enum_ddl a, Enum_ddl b)
{
  // Equality is settled first because the final test refuses scalars: PR and PR match here and
  // nowhere else.
  if (a == b)
    return true;
  // TEMP and DELTA_TEMP are separate families in the table but count as one here.
  const bool a_temp = (a == TEMP || a == DELTA_TEMP);
  const bool b_temp = (b == TEMP || b == DELTA_TEMP);
  if (a_temp && b_temp)
    return true;
  const LigneDdl& la = LigneDuDdl(a, true);
  const LigneDdl& lb = LigneDuDdl(b, true);
  // Compares first members, so UX and UZ match while UX and X1 do not.
  return la.fonc_dim && lb.fonc_dim && la.premier == lb.premier;
}

// Rank in the family, counted from 1: UZ gives 8 - 6 + 1 = 3. For a tensor it is the place in the
// component order, so SIG12 gives 4. The second argument is ignored.
int Indice_coor(Enum_ddl a, int) { return a - PremierDdlFamille(a) + 1; }

bool FoncDim(Enum_ddl a) { return LigneDuDdl(a, false).fonc_dim; }

bool FoncDim(const std::string& nom) { return FoncDim(Id_nom_ddl(nom)); }

bool CompatDim(Enum_ddl a)
{
  const int d = ParaGlob::Dimension();
  // Refuses the members after the first: X2 fails, while X1 and the scalars pass.
  if (d == 1)
    return !(FoncDim(a) && a != PremierDdlFamille(a));
  if (d == 2)
  {
    const Enum_ddl f = PremierDdlFamille(a);
    const int rang = a - f + 1;
    if (FamilleTenseur(f))
      return !(rang == 3 || rang == 5 || rang == 6);
    return !(FoncDim(a) && rang == 3);
  }
  return true;
}

bool CompatDim(const std::string& nom)
{
  const int d = ParaGlob::Dimension();
  // The name is looked up just for dimensions 1 and 2, so an unknown word ends the run there but
  // gives true in dimension 3.
  if (d == 1 || d == 2)
    return CompatDim(Id_nom_ddl(nom));
  return true;
}

Tableau<Enum_ddl> TableauTypeDdl(Enum_ddl a) { return MembresEnService(a, false); }

Tableau<Enum_ddl> TableauTypeDdlmobileAvecAxi(Enum_ddl a) { return MembresEnService(a, true); }

EnumTypeGrandeur TypeGrandeur(Enum_ddl a) { return LigneDuDdl(a, false).grandeur; }

std::string NomGeneric(Enum_ddl a) { return LigneDuDdl(a, true).nom_generique; }

EnumTypeQuelconque Equi_Enum_ddl_en_enu_quelconque(Enum_ddl a) { return LigneDuDdl(a, true).equi; }

Tableau<Enum_ddl> Combinaison(int cas)
{
  if (cas == 0)
    return Tableau<Enum_ddl>(0);
  if (cas != 1)
  {
    std::cout << "\nErreur : cas de combinaison non encore implanté, cas= " << cas
              << "\n Tableau <Enum_ddl> Combinaison(int cas) \n";
    Sortie(1);
  }
  const int d = ParaGlob::Dimension();
  // Holds d positions, then d velocities, then d accelerations. In dimension 3, p = 1 and k = 2
  // fill entry 5 with V2.
  Tableau<Enum_ddl> t(3 * d);
  const Enum_ddl premiers[3] = {X1, V1, GAMMA1};
  for (int p = 0; p < 3; ++p)
    for (int k = 1; k <= d; ++k)
      t(p * d + k) = static_cast<Enum_ddl>(premiers[p] + k - 1);
  return t;
}

// Returns a reference to a table that stays in place between calls. The static arrays have one
// more entry than there are values because they are indexed from 1 with a + 1, so value 57 uses
// entry 58.
const Tableau<Enum_ddl>& MemeCombinaison(int cas, Enum_ddl a)
{
  // one table per case and dof, built on first use: the conditions ask at every step
  static Tableau<Tableau<Enum_ddl> > tables[2] = {Tableau<Tableau<Enum_ddl> >(nb_ddl + 1),
                                                  Tableau<Tableau<Enum_ddl> >(nb_ddl + 1)};
  if (cas == 0)
  {
    if (!ValideDdl(a))
    {
      // A value outside the enumeration has no entry of its own and uses this single table. The
      // next such call overwrites it, so a reference to it must not be kept across calls.
      static Tableau<Enum_ddl> seul(1);
      seul(1) = a;
      return seul;
    }
    Tableau<Enum_ddl>& t = tables[0](a + 1);
    // An empty table marks an entry not built yet; later calls return it as it is.
    if (t.Taille() == 0)
    {
      t.Change_taille(1);
      t(1) = a;
    }
    return t;
  }
  if (cas != 1)
  {
    std::cout << "\nErreur : cas de combinaison non encore implanté, cas= " << cas
              << "\n Tableau <Enum_ddl> MemeCombinaison(int cas,Enum_ddl a) \n";
    Sortie(1);
  }
  // Must come before the table access below: it refuses other families, and a value outside the
  // enumeration already ends the run inside Dans_combinaison.
  if (!Dans_combinaison(1, a))
  {
    std::cout << "\nErreur : ddl ne faisant pas partie de la combinaison 1, " << Nom_ddl(a)
              << "\n Tableau <Enum_ddl> MemeCombinaison(int cas,Enum_ddl a) \n";
    Sortie(1);
  }
  Tableau<Enum_ddl>& t = tables[1](a + 1);
  if (t.Taille() == 0)
  {
    // Rank of the component, shared by the three families: GAMMA2 gives 14 - 13 + 1 = 2, hence X2,
    // V2 and GAMMA2.
    const int k = a - PremierDdlFamille(a) + 1;
    t.Change_taille(3);
    t(1) = static_cast<Enum_ddl>(X1 + k - 1);
    t(2) = static_cast<Enum_ddl>(V1 + k - 1);
    t(3) = static_cast<Enum_ddl>(GAMMA1 + k - 1);
  }
  return t;
}

bool Dans_combinaison(int cas, Enum_ddl a)
{
  if (cas == 0)
    return false;
  if (cas != 1)
  {
    std::cout << "\nErreur : cas de combinaison non encore implanté, cas= " << cas
              << "\n Dans_combinaison(int cas,Enum_ddl a) \n";
    Sortie(1);
  }
  // Going through the first member accepts the components 1 to 3 alike. UX belongs to another
  // family and gives false, although it is a displacement.
  const Enum_ddl f = PremierDdlFamille(a);
  return f == X1 || f == V1 || f == GAMMA1;
}

Enum_ddl UxyzXi(Enum_ddl en)
{
  switch (en)
  {
    case UX: return X1;
    case UY: return X2;
    case UZ: return X3;
    default: break;
  }
  // Nom_ddl ends the run itself for a value outside the enumeration, so this message appears for
  // valid values of other families.
  std::cout << "\nErreur : nom du degre de liberte " << Nom_ddl(en)
            << " , different de UX ou UY ou UZ !\n"
            << "UxyzXi(Enum_ddl en) \n";
  Sortie(1);
}

Enum_ddl XiUxyz(Enum_ddl en)
{
  switch (en)
  {
    case X1: return UX;
    case X2: return UY;
    case X3: return UZ;
    default: break;
  }
  std::cout << "\nErreur : nom du degre de liberte " << Nom_ddl(en)
            << " , different de X1 ou X2 ou X3 !\n"
            << "XiUxyzi(Enum_ddl en) \n";
  Sortie(1);
}

Tableau2<int> OrdreContrainte(int nbcomposantes)
{
  // Nine components get a message of their own; the test below would refuse them too.
  if (nbcomposantes == 9)
  {
    std::cout << "\nErreur : valeur incorrecte du nombre de composantes !\n"
              << " \n nombre = 9 "
              << "\n OrdreContrainte(int nbcomposantes) \n";
    Sortie(1);
  }
  if (nbcomposantes != 1 && nbcomposantes != 3 && nbcomposantes != 6)
  {
    std::cout << "\nErreur : valeur incorrecte du nombre de composantes !\n"
              << "OrdreContrainte(int nbcomposantes) \n";
    Sortie(1);
  }
  // Returns a new table at each call; OrdreContrainteR gives a reference to a shared one instead.
  return Ordre(nbcomposantes);
}

const Tableau2<int>& OrdreContrainte1()
{
  // Built on the first call and kept to the end of the run, so the returned reference stays valid.
  static const Tableau2<int> t = Ordre(1);
  return t;
}

const Tableau2<int>& OrdreContrainte3()
{
  static const Tableau2<int> t = Ordre(3);
  return t;
}

const Tableau2<int>& OrdreContrainte6()
{
  static const Tableau2<int> t = Ordre(6);
  return t;
}

const Tableau2<int>& OrdreContrainteR(int nbcomposantes)
{
  // Gives the same content as OrdreContrainte without building a table each time, and stops for
  // other sizes.
  switch (nbcomposantes)
  {
    case 1: return OrdreContrainte1();
    case 3: return OrdreContrainte3();
    case 6: return OrdreContrainte6();
    default: break;
  }
  std::cout << "\nErreur : valeur incorrecte du nombre de composantes : " << nbcomposantes
            << "  !\n"
            << "OrdreContrainteR(int nbcomposantes) \n";
  Sortie(1);
}

Deuxentiers_enu IJind(Enum_ddl a, int nbcomposantes)
{
  if (nbcomposantes != 1 && nbcomposantes != 3 && nbcomposantes != 6)
  {
    std::cout << "\nErreur : valeur incorrecte du nombre de composantes : " << nbcomposantes
              << "  !\n"
              << "IJind(Enum_ddl a,int nbcomposantes)\n";
    Sortie(1);
  }
  // strains and strain rates take the pair of the stress of the same rank
  int b = a;
  // Shifts by the distance between families: EPS12 is 26 and becomes 26 - 7 = 19, the value of
  // SIG12.
  if (b >= EPS11 && b <= EPS13)
    b -= EPS11 - SIG11;
  else if (b >= DEPS11 && b <= DEPS13)
    b -= DEPS11 - SIG11;
  // Values outside the three tensor families fall outside 1..6: X1 gives 1 - 16 + 1 = -14.
  const int rang = b - SIG11 + 1;  // 1..6 for a stress member
  bool existe = false;
  // The member must exist for the given size: three components accept 11, 22 and 12, one component
  // just 11. SIG33 with three components therefore ends the run.
  if (rang >= 1 && rang <= 6)
    existe = (nbcomposantes == 6) || (nbcomposantes == 3 && (rang <= 2 || rang == 4)) ||
             (nbcomposantes == 1 && rang == 1);
  if (!existe)
  {
    std::cout << "\nErreur : valeur incorrecte de l'énumération en fonction du nombre de "
                 "composantes : "
              << "enu= " << Nom_ddl(a) << " nbcomposantes " << nbcomposantes << "  !\n"
              << "IJind(Enum_ddl a,int nbcomposantes)\n";
    Sortie(1);
  }
  // Same order as the list in Ordre; the two must change together, or IJind and the index tables
  // would disagree.
  const int paires[6][2] = {{1, 1}, {2, 2}, {3, 3}, {1, 2}, {2, 3}, {1, 3}};
  return Deuxentiers_enu{paires[rang - 1][0], paires[rang - 1][1]};
}

Enum_ddl Vers_enum_reac(Enum_ddl a)
{
  // The range test comes first so that a wrong value does not index the table. NU_DDL marks a
  // value without reaction, such as UX.
  if (ValideDdl(a) && lignes_ddl[a - 1].reaction != NU_DDL)
    return lignes_ddl[a - 1].reaction;
  std::cout << "\nErreur : enum de reaction non implante pour le ddl : " << Nom_ddl(a) << "!\n"
            << "Vers_enum_reac(Enum_ddl ) \n";
  Sortie(1);
}

Enum_ddl Enum_reac_vers_enum(Enum_ddl a)
{
  // Inverse of Vers_enum_reac, by a search for the row whose reaction is a: R_V2 gives V2. NU_DDL
  // is excluded because it fills the rows without reaction, and the first of them, UX, would be
  // returned.
  for (int i = 1; i <= nb_ddl; ++i)
    if (lignes_ddl[i - 1].reaction == a && a != NU_DDL)
      return static_cast<Enum_ddl>(i);
  std::cout << "\nErreur : enum de reaction non implante pour le ddl : " << Nom_ddl(a) << "!\n"
            << "Enum_reac_vers_enum(Enum_ddl ) \n";
  Sortie(1);
}

// R_X1 to R_GAMMA3 are consecutive, 47 to 56, while R_TEMP, 40, lies apart and needs its own test.
bool Ddl_reaction(Enum_ddl a) { return a == R_TEMP || (a >= R_X1 && a <= R_GAMMA3); }

std::ostream& operator<<(std::ostream& sort, const Enum_ddl& a)
{
  // The width applies to the keyword alone, not to the blank after it. The longest keyword has 11
  // characters, so columns line up, and the padding is skipped on reading.
  sort << std::setw(13) << Nom_ddl(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_ddl& a)
{
  std::string mot;
  entree >> mot;
  // An unknown word ends the run inside the conversion, before a is assigned.
  a = Id_nom_ddl(mot);
  return entree;
}
