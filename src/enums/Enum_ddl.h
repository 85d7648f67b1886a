#ifndef ENUM_DDL_H
#define ENUM_DDL_H

#include <iosfwd>
#include <map>
#include <string>

#include "enums/EnumTypeGrandeur.h"
#include "enums/EnumTypeQuelconque.h"

template <class T> class Tableau;
template <class T> class Tableau2;

// Kinds of degrees of freedom and of values attached to nodes. The numbers are used
// (families are runs of consecutive values), so the order binds. Tensor families are
// ordered 11, 22, 33, 12, 23, 13.
enum Enum_ddl : int
{
  X1 = 1, X2, X3, EPAIS, TEMP, UX, UY, UZ, V1, V2, V3, PR, GAMMA1, GAMMA2, GAMMA3, SIG11,
  SIG22, SIG33, SIG12, SIG23, SIG13, ERREUR, EPS11, EPS22, EPS33, EPS12, EPS23, EPS13,
  DEPS11, DEPS22, DEPS33, DEPS12, DEPS23, DEPS13, PROP_CRISTA, DELTA_TEMP, FLUXD1, FLUXD2,
  FLUXD3, R_TEMP, GRADT1, GRADT2, GRADT3, DGRADT1, DGRADT2, DGRADT3, R_X1, R_X2, R_X3,
  R_EPAIS, R_V1, R_V2, R_V3, R_GAMMA1, R_GAMMA2, R_GAMMA3, NU_DDL
};

// Length of the longest keyword ("PROP_CRISTA").
const int nbmax_caractere_enum_ddl = 11;

// Index pair (i, j) of a stored component of a symmetric second-order tensor.
struct Deuxentiers_enu
{
  int i;  // row index
  int j;  // column index
};

// Owner of the keyword map of Enum_ddl, built on first use.
class ClassPourEnum_ddl
{
 public:
  // Keyword to value, 57 entries.
  static const std::map<std::string, Enum_ddl>& map_Enum_ddl();
};

// Number of values, which is also the number of NU_DDL (57).
int NbEnum_ddl();
// Keyword of a value; stops the run for a value outside 1..57.
std::string Nom_ddl(Enum_ddl id_nom);
// Value of a keyword; stops the run for any other word.
Enum_ddl Id_nom_ddl(const std::string& nom);
// True when the word is a keyword; never prints.
bool ExisteEnum_ddl(const std::string& nom);

// First member of the family of a.
Enum_ddl PremierDdlFamille(Enum_ddl a);
// True when a and b are equal, in the same multi-member family, or both TEMP/DELTA_TEMP.
bool Meme_famille(Enum_ddl a, Enum_ddl b);
// Rank of a in its family, from 1; the integer is not used.
int Indice_coor(Enum_ddl a, int dim);
// True when the number of members in use depends on the space dimension.
bool FoncDim(Enum_ddl a);
bool FoncDim(const std::string& nom);
// True when the component exists in the space dimension of the problem.
bool CompatDim(Enum_ddl a);
bool CompatDim(const std::string& nom);
// Members of the family of a in use in the space dimension of the problem.
Tableau<Enum_ddl> TableauTypeDdl(Enum_ddl a);
// Same, with two members only for the vector families of an axisymmetric calculation.
Tableau<Enum_ddl> TableauTypeDdlmobileAvecAxi(Enum_ddl a);
// Kind of quantity of a: COORDONNEE, SCALAIRE, TENSEUR or RIEN_TYPEGRANDEUR.
EnumTypeGrandeur TypeGrandeur(Enum_ddl a);
// Name shared by every member of the family of a.
std::string NomGeneric(Enum_ddl a);
// Typed quantity of the family of a; UN_DDL_ENUM_ETENDUE when there is none.
EnumTypeQuelconque Equi_Enum_ddl_en_enu_quelconque(Enum_ddl a);

// Combination cas (0: none, 1: position, velocity and acceleration) in the dimension of
// the problem.
Tableau<Enum_ddl> Combinaison(int cas);
// Members of the combination cas that go with a (for cas 1: Xk, Vk, GAMMAk); a table built
// on first use, valid for the run.
const Tableau<Enum_ddl>& MemeCombinaison(int cas, Enum_ddl a);
// True when a takes part in the combination cas.
bool Dans_combinaison(int cas, Enum_ddl a);

// Coordinate of a displacement: UX gives X1, UY X2, UZ X3.
Enum_ddl UxyzXi(Enum_ddl en);
// Displacement of a coordinate: X1 gives UX, X2 UY, X3 UZ.
Enum_ddl XiUxyz(Enum_ddl en);

// Table of nbcomposantes rows (1, 3 or 6) holding the (i, j) of each stored component.
Tableau2<int> OrdreContrainte(int nbcomposantes);
// The prebuilt table for 1, 3 or 6 components; valid until the end of the program.
const Tableau2<int>& OrdreContrainteR(int nbcomposantes);
// The prebuilt tables for 1, 3 and 6 components, built on first use.
const Tableau2<int>& OrdreContrainte1();
const Tableau2<int>& OrdreContrainte3();
const Tableau2<int>& OrdreContrainte6();
// Index pair of a stress, strain or strain-rate member for nbcomposantes stored components.
Deuxentiers_enu IJind(Enum_ddl a, int nbcomposantes);

// Reaction of a degree of freedom (X, EPAIS, TEMP, V, GAMMA).
Enum_ddl Vers_enum_reac(Enum_ddl a);
// Degree of freedom of a reaction.
Enum_ddl Enum_reac_vers_enum(Enum_ddl a);
// True for the reactions (R_TEMP, R_X1 to R_GAMMA3).
bool Ddl_reaction(Enum_ddl a);

// Writes the keyword right-aligned in 13 characters, then one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_ddl& a);
// Reads one word and converts it with Id_nom_ddl.
std::istream& operator>>(std::istream& entree, Enum_ddl& a);

#endif
