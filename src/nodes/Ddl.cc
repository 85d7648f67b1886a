/*
 * Changes the status of a degree of freedom through two lookup tables. A move splits the status
 * into independent aspects with aspects, alters one of them, and lets Compose find the matching
 * status in statuts, so the two tables must stay inverse of each other. The status serves directly
 * as an index, hence the range check before each lookup, whose failure stops the run. The text
 * operators write and read a Ddl in the same field order, and Existe searches a table from a
 * position remembered between calls.
 */
#include "nodes/Ddl.h"

#include <algorithm>
#include <iomanip>
#include <iostream>

#include "containers/Tableau.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"

namespace {

// A status as its three aspects: fixing level (0 under-freed, 1 free, 2 fixed,
// 3 over-fixed), solved variable, in service.
struct Aspects
{
  // Column index in statuts, so it must stay within 0..3.
  int niveau;
  bool variable;
  bool service;
};

// Aspects of each status, by value.
constexpr Aspects aspects[16] = {
    {1, true, true},    // LIBRE
    {2, true, true},    // FIXE
    {1, true, false},   // HSLIBRE
    {2, true, false},   // HSFIXE
    {0, true, true},    // SOUSLIBRE
    {3, true, true},    // SURFIXE
    {1, false, true},   // LISIBLE_LIBRE
    {2, false, true},   // LISIBLE_FIXE
    {0, false, true},   // LISIBLE_SOUSLIBRE
    {3, false, true},   // LISIBLE_SURFIXE
    {1, false, false},  // HS_LISIBLE_LIBRE
    {2, false, false},  // HS_LISIBLE_FIXE
    {0, true, false},   // HS_SOUSLIBRE
    {3, true, false},   // HS_SURFIXE
    {0, false, false},  // HS_LISIBLE_SOUSLIBRE
    {3, false, false},  // HS_LISIBLE_SURFIXE
};

// Status of three aspects, indexed [service][variable][niveau].
constexpr Enum_boolddl statuts[2][2][4] = {
    {{HS_LISIBLE_SOUSLIBRE, HS_LISIBLE_LIBRE, HS_LISIBLE_FIXE, HS_LISIBLE_SURFIXE},
     {HS_SOUSLIBRE, HSLIBRE, HSFIXE, HS_SURFIXE}},
    {{LISIBLE_SOUSLIBRE, LISIBLE_LIBRE, LISIBLE_FIXE, LISIBLE_SURFIXE},
     {SOUSLIBRE, LIBRE, FIXE, SURFIXE}},
};

// Inverse of the aspects lookup: level 2, variable, out of service reads statuts[0][1][2], which
// is HSFIXE.
Enum_boolddl Compose(const Aspects& a)
{
  return statuts[a.service ? 1 : 0][a.variable ? 1 : 0][a.niveau];
}

// CopieToutesLesConditions stores a status without checking it, so the test is made where the
// status is about to index a table.
bool Valide(Enum_boolddl s)
{
  const int v = static_cast<int>(s);
  return v >= 0 && v <= 15;
}

// The statuses whose aspect (service or variable) is set, one bit each.
constexpr unsigned MasqueAspect(bool Aspects::*aspect)
{
  // For the service aspect, statuses 0, 1 and 4 to 9 set their bits, which gives 0x03F3.
  unsigned m = 0;
  for (unsigned s = 0; s < 16; ++s)
    if (aspects[s].*aspect) m |= 1u << s;
  return m;
}

}  // namespace

// The inline tests of the header use these masks instead of the table. Changing a row of aspects
// without its mask stops the compilation here.
static_assert(Ddl::masque_service == MasqueAspect(&Aspects::service), "statuses in service");
static_assert(Ddl::masque_variable == MasqueAspect(&Aspects::variable), "statuses of a solved variable");

Ddl::Ddl(const char* nom, double v, Enum_boolddl s)
    : id_nom(Id_nom_ddl(nom)), fixe(s), val(v)
{
}

std::string Ddl::Nom() const { return Nom_ddl(id_nom); }

void Ddl::Change_nom(const char* nom) { id_nom = Id_nom_ddl(nom); }

void Ddl::StatutInvalide(const char* label) const
{
  std::cout << "\nErreur : degre de liberte non defini !\n" << label
            << static_cast<int>(fixe);
  Sortie(1);
}

bool Ddl::Fixe() const
{
  if (!Valide(fixe))
  {
    std::cout << "\nErreur : valeur incorrecte du type ddl !\n"
              << "Ddl.Fixe(): val= " << static_cast<int>(fixe);
    Sortie(1);
  }
  // Levels 2 and 3: an over-fixed status counts as fixed, an under-freed one does not.
  return aspects[fixe].niveau >= 2;
}


bool Ddl::SousSurFixe() const
{
  if (!Valide(fixe)) StatutInvalide("\n Ddl::SousSurFixe(.. ");
  const int n = aspects[fixe].niveau;
  return n == 0 || n == 3;
}

void Ddl::StatutService_invalide() const
{
  std::cout << "\n erreur cas non prevu pour le ddl ";
  Sortie(1);
}

// Moves the level one step and stops at either end. From LIBRE, successive calls with true give
// FIXE, then SURFIXE, then no further change. Steps beyond an end are not remembered: after three
// fixings from LIBRE, two releases are enough to come back to LIBRE.
void Ddl::Change_fixe(bool fixer)
{
  if (!Valide(fixe)) StatutInvalide("\n Ddl::Change_fixe(.. ");
  Aspects a = aspects[fixe];
  if (fixer)
    a.niveau = a.niveau < 3 ? a.niveau + 1 : 3;
  else
    a.niveau = a.niveau > 0 ? a.niveau - 1 : 0;
  fixe = Compose(a);
}

// The level and the service aspect survive, so FIXE becomes LISIBLE_FIXE and
// ChangeDonnee_a_Variable brings back FIXE.
void Ddl::ChangeVariable_a_Donnee()
{
  if (!Valide(fixe)) StatutInvalide("\n Ddl::ChangeVariable_a_Donnee() ");
  Aspects a = aspects[fixe];
  a.variable = false;
  fixe = Compose(a);
}

void Ddl::ChangeDonnee_a_Variable()
{
  if (!Valide(fixe)) StatutInvalide("\n ChangeDonnee_a_Variable() ");
  Aspects a = aspects[fixe];
  a.variable = true;
  fixe = Compose(a);
}

namespace {
// Message of the service moves for a status outside 0..15.
[[noreturn]] void ServiceInvalide(const Ddl& d)
{
  std::cout << "\n erreur cas non prevu pour le ddl " << Nom_ddl(d.Id_nom()) << " = "
            << d.Valeur() << " statut " << static_cast<int>(d.Retour_Fixe());
  Sortie(1);
}
}  // namespace

// Applies to variables and readable data alike. Since the other two aspects are kept,
// Met_en_service restores the earlier status exactly: SURFIXE passes through HS_SURFIXE and
// returns.
void Ddl::Met_hors_service()
{
  if (!Valide(fixe)) ServiceInvalide(*this);
  Aspects a = aspects[fixe];
  a.service = false;
  fixe = Compose(a);
}

void Ddl::Met_en_service()
{
  if (!Valide(fixe)) ServiceInvalide(*this);
  Aspects a = aspects[fixe];
  a.service = true;
  fixe = Compose(a);
}

void Ddl::Met_hors_service_ddl()
{
  if (!Valide(fixe)) ServiceInvalide(*this);
  Aspects a = aspects[fixe];
  // Readable data is left alone, unlike in Met_hors_service: LIBRE becomes HSLIBRE but
  // LISIBLE_LIBRE stays.
  if (!a.variable) return;
  a.service = false;
  fixe = Compose(a);
}

void Ddl::Met_en_service_ddl()
{
  if (!Valide(fixe)) ServiceInvalide(*this);
  Aspects a = aspects[fixe];
  // HSFIXE becomes FIXE, while HS_LISIBLE_FIXE stays out of service.
  if (!a.variable) return;
  a.service = true;
  fixe = Compose(a);
}

// Brings the end levels back to their neighbours, SOUSLIBRE to LIBRE and SURFIXE to FIXE; levels 1
// and 2 do not change.
void Ddl::Retour_normal_sur_ou_sous_fixe()
{
  if (!Valide(fixe)) StatutInvalide("\n Ddl::Retour_normal_sur_ou_sous_fixe(.. ");
  Aspects a = aspects[fixe];
  if (a.niveau == 0) a.niveau = 1;
  if (a.niveau == 3) a.niveau = 2;
  fixe = Compose(a);
}

bool Ddl::TestComplet() const
{
  if (id_nom == NU_DDL)
  {
    std::cout << "\n pb !! ddl non defini ";
    return false;
  }
  return true;
}

void Ddl::Affiche() const
{
  std::cout << " " << Nom_ddl(id_nom) << " = " << val;
  // Indexed by status value, so the order must follow the enumeration. The out-of-service statuses
  // share one text and cannot be told apart in the output.
  static const char* const textes[16] = {
      " val_libre, ",         " val_fixe, ",          " hors service, ",
      " hors service, ",      " val_sous_libre, ",    " val_sur_fixe, ",
      " lisible_libre, ",     " lisible_fixe, ",      " lisible_sous_libre, ",
      " lisible_sur_fixe, ",  " hors service, ",      " hors service, ",
      " hors service, ",      " hors service, ",      " hors service, ",
      " hors service, "};
  if (!Valide(fixe))
  {
    std::cout << "\n erreur cas non prevu pour le ddl "
              << "\n Ddl::Affiche(.. ";
    Sortie(1);
  }
  std::cout << textes[fixe];
}

std::ostream& operator<<(std::ostream& sort, const Ddl& a)
{
  // The precision set here remains in force on the stream after the call.
  sort << "Ddl " << a.Id_nom() << " " << a.Retour_Fixe() << " "
       << std::setprecision(ParaGlob::NbdigdoCA()) << a.Valeur() << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, Ddl& a)
{
  std::string mot;
  ent >> mot;
  if (mot != "Ddl") SortieMotInattendu(mot, "Ddl");
  ent >> a.id_nom >> a.fixe >> a.val;
  return ent;
}

namespace {
// Shared by the searches in all tables, so it is only a starting hint; 0 makes the first search
// begin at entry 1.
int posiddl = 0;  // position of the last hit of Existe
}

// With a last hit at 3 in a table of 5, the order is 4, 5, 1, 2, 3. If a kind appears twice, the
// entry returned therefore depends on the previous hit. A miss leaves the hint unchanged.
int Existe(const Tableau<Ddl>& tab, Enum_ddl e)
{
  const int taille = tab.Taille();
  for (int i = posiddl + 1; i <= taille; ++i)
    if (tab(i).Id_nom() == e) return posiddl = i;
  // the hint may come from a longer table: never read past this one
  const int fin = std::min(posiddl, taille);
  // With a hint of 8 and a table of 5, the first loop does not run and this one covers entries 1
  // to 5.
  for (int i = 1; i <= fin; ++i)
    if (tab(i).Id_nom() == e) return posiddl = i;
  return 0;
}
