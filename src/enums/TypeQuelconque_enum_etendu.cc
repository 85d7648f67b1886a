/*
 * Extends the values of EnumTypeQuelconque with named types added during the run. A simple object
 * stands for an enumeration value and carries "-" as its name; an extended one has its own name
 * and an entry in a shared static table. Constructors resolve a name against that table, then
 * against the enumeration, and stop the run if both fail, so an extended type must be added before
 * it is built by name. Lecture_avec_creation_eventuelle can add it while reading.
 */
#include "enums/TypeQuelconque_enum_etendu.h"

#include <iostream>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "frame/Sortie.h"

namespace {
int NbValeurs() { return ClassPourEnumTypeQuelconque::NombreEnumTypeQuelconque(); }

// The attribute promises the compiler that control does not come back, so this holds only as long
// as Sortie(1) ends the run.
[[noreturn]] void ErreurNomInconnu(const std::string& no, const char* fonction)
{
  std::cout << "\n erreur de construction d un  TypeQuelconque_enum_etendu !!"
            << " le nom " << no << " n'est pas connu " << fonction;
  Sortie(1);
}

const char* const ligne_constructeur =
    "\n TypeQuelconque_enum_etendu(EnumTypeQuelconque en = RIEN_TYPEQUELCONQUE, string no = )";
}  // namespace

Tableau<TypeQuelconque_enum_etendu>& TypeQuelconque_enum_etendu::Tab_Daa_modifiable()
{
  // Being local to the function, the table is built at the first call, so it is ready even when
  // another static object asks for it during start-up.
  static Tableau<TypeQuelconque_enum_etendu> le_tab(0);
  return le_tab;
}

const Tableau<TypeQuelconque_enum_etendu>& TypeQuelconque_enum_etendu::tab_Daa()
{
  return Tab_Daa_modifiable();
}

int TypeQuelconque_enum_etendu::taillTab() { return tab_Daa().Taille(); }

// Also the highest position given out: with 100 enumeration values and 3 added types it is 103,
// the posi of the third.
int TypeQuelconque_enum_etendu::NBmax_TypeQuelconque_enum_etendue()
{
  return NbValeurs() + taillTab();
}

// Positions count from 1, which leaves 0 free to mean that the name is absent.
int TypeQuelconque_enum_etendu::IndiceAjoute(const std::string& no)
{
  const Tableau<TypeQuelconque_enum_etendu>& t = tab_Daa();
  const int n = t.Taille();
  for (int i = 1; i <= n; ++i)
    if (t(i).nom == no)
      return i;
  return 0;
}

// Sets the four fields together, so that no name, position or quantity type from a former state
// survives.
void TypeQuelconque_enum_etendu::DevientSimple(EnumTypeQuelconque en)
{
  nom = "-";
  enu = en;
  posi = en;
  type_grandeur = Type_de_grandeur_associee(en);
}

TypeQuelconque_enum_etendu::TypeQuelconque_enum_etendu(EnumTypeQuelconque en, std::string no)
    : nom(no), enu(en), posi(en), type_grandeur(RIEN_TYPEGRANDEUR)
{
  if (no == "-")
  {
    DevientSimple(en);
    return;
  }
  const int i = IndiceAjoute(no);
  if (i > 0)
  {
    // Added types are numbered after the enumeration values: entry 2 after 100 values gets
    // position 102. The enu given by the caller is kept, unlike in the constructors that take a
    // name alone.
    posi = NbValeurs() + i;
    type_grandeur = tab_Daa()(i).type_grandeur;
    return;
  }
  if (Existe_typeQuelconque(no))
  {
    // The name decides here: the value found from it replaces the en passed in.
    DevientSimple(Id_nomTypeQuelconque(no));
    return;
  }
  ErreurNomInconnu(no, ligne_constructeur);
}

TypeQuelconque_enum_etendu::TypeQuelconque_enum_etendu(std::string no)
    : nom(no), enu(RIEN_TYPEQUELCONQUE), posi(RIEN_TYPEQUELCONQUE), type_grandeur(RIEN_TYPEGRANDEUR)
{
  if (no == "-")
  {
    DevientSimple(RIEN_TYPEQUELCONQUE);
    return;
  }
  const int i = IndiceAjoute(no);
  if (i > 0)
  {
    *this = tab_Daa()(i);
    return;
  }
  if (Existe_typeQuelconque(no))
  {
    DevientSimple(Id_nomTypeQuelconque(no));
    return;
  }
  ErreurNomInconnu(no, ligne_constructeur);
}

// The name starts as "-" and is filled in later, because the pointer may not be read before the
// null test.
TypeQuelconque_enum_etendu::TypeQuelconque_enum_etendu(const char* no)
    : nom("-"), enu(RIEN_TYPEQUELCONQUE), posi(RIEN_TYPEQUELCONQUE), type_grandeur(RIEN_TYPEGRANDEUR)
{
  if (no == nullptr)
  {
    std::cout << "\n *** erreur de construction d'un  TypeQuelconque_enum_etendu !!"
              << " le pointeur no est nul !! "
              << "\n TypeQuelconque_enum_etendu(char* no  )";
    Sortie(1);
  }
  const std::string s(no);
  nom = s;
  if (s == "-")
  {
    DevientSimple(RIEN_TYPEQUELCONQUE);
    return;
  }
  const int i = IndiceAjoute(s);
  if (i > 0)
  {
    *this = tab_Daa()(i);
    return;
  }
  if (Existe_typeQuelconque(s))
  {
    DevientSimple(Id_nomTypeQuelconque(s));
    return;
  }
  ErreurNomInconnu(s, "\n TypeQuelconque_enum_etendu(char* no )");
}

std::string TypeQuelconque_enum_etendu::NomPlein() const
{
  return Nom_vide() ? NomTypeQuelconque(enu) : nom;
}

// A known name is returned as it stands, with en and type ignored; a caller who needs them to
// agree must compare, as Lecture_avec_creation_eventuelle does.
TypeQuelconque_enum_etendu TypeQuelconque_enum_etendu::Ajout_un_TypeQuelconque_enum_etendu(
    EnumTypeQuelconque en, std::string no, EnumTypeGrandeur type)
{
  const int i = IndiceAjoute(no);
  if (i > 0)
    return tab_Daa()(i);
  if (Existe_typeQuelconque(no))
    return TypeQuelconque_enum_etendu(Id_nomTypeQuelconque(no), "-");
  Tableau<TypeQuelconque_enum_etendu>& t = Tab_Daa_modifiable();
  const int n = t.Taille();
  t.Change_taille(n + 1);
  // The reference is taken after the resize, once the new last element exists.
  TypeQuelconque_enum_etendu& nouveau = t(n + 1);
  // Fields are set one by one because the constructor with a name would look it up, not find it
  // and stop the run.
  nouveau.nom = no;
  nouveau.enu = en;
  nouveau.type_grandeur = type;
  nouveau.posi = NbValeurs() + n + 1;
  return nouveau;
}

bool TypeQuelconque_enum_etendu::VerifExistence(std::string no)
{
  return Existe_typeQuelconque(no) || IndiceAjoute(no) > 0;
}

TypeQuelconque_enum_etendu TypeQuelconque_enum_etendu::RecupTypeQuelconque_enum_etendu(std::string no)
{
  // The enumeration is searched before the table, and a name found there gives a simple object
  // with "-" as its name.
  if (Existe_typeQuelconque(no))
    return TypeQuelconque_enum_etendu(Id_nomTypeQuelconque(no), "-");
  const int i = IndiceAjoute(no);
  if (i == 0)
  {
    std::cout << "\n erreur il n'existe pas de type de ddl etendue correspondant  " << no
              << " !!!!!"
              << "\n TypeQuelconque_enum_etendu RecupTypeQuelconque_enum_etendu(string rep)"
              << std::endl;
    Sortie(1);
  }
  return tab_Daa()(i);
}

List_io<TypeQuelconque_enum_etendu>
TypeQuelconque_enum_etendu::TransfoList_io(const List_io<EnumTypeQuelconque>& li)
{
  List_io<TypeQuelconque_enum_etendu> resu;
  for (const EnumTypeQuelconque e : li)
    resu.push_back(TypeQuelconque_enum_etendu(e, "-"));
  return resu;
}

Tableau<TypeQuelconque_enum_etendu>
TypeQuelconque_enum_etendu::TransfoTableau(const Tableau<EnumTypeQuelconque>& ta)
{
  const int n = ta.Taille();
  Tableau<TypeQuelconque_enum_etendu> resu(n);
  for (int i = 1; i <= n; ++i)
    resu(i) = TypeQuelconque_enum_etendu(ta(i), "-");
  return resu;
}

bool TypeQuelconque_enum_etendu::Existe_dans_la_liste(const List_io<TypeQuelconque_enum_etendu>& li,
                                                      const TypeQuelconque_enum_etendu& a)
{
  for (const TypeQuelconque_enum_etendu& t : li)
    if (t == a)
      return true;
  return false;
}

TypeQuelconque_enum_etendu
TypeQuelconque_enum_etendu::Lecture_avec_creation_eventuelle(std::istream& entree)
{
  std::string nom_lu;
  EnumTypeQuelconque enu_lu = RIEN_TYPEQUELCONQUE;
  EnumTypeGrandeur type_lu = RIEN_TYPEGRANDEUR;
  // The order name, enumeration value, quantity type is the one the output operator writes.
  entree >> nom_lu >> enu_lu >> type_lu;
  if (VerifExistence(nom_lu))
  {
    TypeQuelconque_enum_etendu existant = RecupTypeQuelconque_enum_etendu(nom_lu);
    // A name already known must carry the same two values as the text; otherwise the run stops
    // instead of letting one name have two meanings.
    if (existant.enu != enu_lu || existant.type_grandeur != type_lu)
    {
      std::cout << "\n erreur en lecture du type quelconque " << nom_lu << " ";
      if (existant.enu != enu_lu)
        std::cout << " l'enumere " << NomTypeQuelconque(existant.enu) << " existant "
                  << " est different de celui lu " << NomTypeQuelconque(enu_lu) << " ";
      if (existant.type_grandeur != type_lu)
        std::cout << " le type de grandeur " << NomTypeGrandeur(existant.type_grandeur)
                  << " existant " << " est different de celui lu " << NomTypeGrandeur(type_lu)
                  << " ";
      Sortie(1);
    }
    return existant;
  }
  return Ajout_un_TypeQuelconque_enum_etendu(enu_lu, nom_lu, type_lu);
}

std::ostream& operator<<(std::ostream& sort, const TypeQuelconque_enum_etendu& a)
{
  const EnumTypeQuelconque e = a.EnumTQ();
  const EnumTypeGrandeur g = a.TypeDeGrandeurTG();
  // The full name is written, not "-", so a simple type can be found again by its keyword.
  sort << " " << a.NomPlein() << " " << e << " " << g << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, TypeQuelconque_enum_etendu& a)
{
  std::string mot;
  entree >> mot;
  // No type is created here: an unknown name stops the run in the constructor. That call also
  // settles nom and posi, while enu and type_grandeur are then taken from the stream.
  a = TypeQuelconque_enum_etendu(mot);
  entree >> a.enu >> a.type_grandeur;
  return entree;
}
