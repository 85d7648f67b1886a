/*
 * Couples an identifier with one owned polymorphic value and guards the link between them. Calls
 * for components go through Gestion_erreur, which stops the run without a value, then to the
 * value's virtual methods. Values enter as clones or are built by the factory from a stream, and
 * Verif_type compares their kind with the identifier in the constructors that take a value and in
 * the restart reading. Text comes in two forms sharing one head: the plain form fills the value
 * already held, the restart form replaces it.
 */
#include "quantities/TypeQuelconque.h"

#include <iostream>
#include <memory>
#include <string>

#include "frame/Sortie.h"
#include "quantities/Grandeur_defaut.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/NevezGrandeur.h"

// A derived class must write its own override: an implicit copy assignment would call this base
// version and stop the run.
TypeQuelconque::Grandeur& TypeQuelconque::Grandeur::operator=(const Grandeur&)
{
  std::cout << "\n erreur: cette fonction ne doit pas etre utilisee ?? "
            << "\n TypeQuelconque::Grandeur & TypeQuelconque::Grandeur::operator=(TypeQuelconque::Grandeur const&)"
            << "\n fichier TypeQuelconqueParticulier ";
  Sortie(1);
}

std::ostream& operator<<(std::ostream& sort, const TypeQuelconque::Grandeur& a)
{
  a.Ecriture_grandeur(sort);
  return sort;
}

std::istream& operator>>(std::istream& ent, TypeQuelconque::Grandeur& a)
{
  a.Lecture_grandeur(ent);
  return ent;
}

void TypeQuelconque::Verif_type(const Grandeur& g) const
{
  // Compares with the identifier already stored, so ident must be set before the call. Only the
  // kind is compared, not the structure or the concrete class.
  if (g.Type_grandeurAssocie() != ident.TypeDeGrandeurTG())
  {
    std::cout << "\n erreur , le type de la grandeur associe: " << NomTypeGrandeur(g.Type_grandeurAssocie())
              << " n'est pas identique au type quelconque transmis !! " << ident;
    Sortie(1);
  }
}

namespace {
// The plain identifier of no quantity, built once (every default quantity copies it).
const TypeQuelconque_enum_etendu& IdentRien()
{
  // A local static is built on first use, so quantities constructed during static initialisation
  // can rely on it.
  static const TypeQuelconque_enum_etendu rien(RIEN_TYPEQUELCONQUE, "-");
  return rien;
}
}  // namespace

// The default value acts as a placeholder: operator= later swaps it for a clone of the source's
// value, so a default quantity can receive a value of another class.
TypeQuelconque::TypeQuelconque()
    : ident(IdentRien()), enu_ddl(NU_DDL), grandeur(new Grandeur_defaut), actif(true)
{
}

TypeQuelconque::TypeQuelconque(EnumTypeQuelconque e)
    : ident(e, "-"), enu_ddl(NU_DDL), grandeur(nullptr), actif(true)
{
}

TypeQuelconque::TypeQuelconque(const TypeQuelconque_enum_etendu& id, Enum_ddl d, const Grandeur& g)
    : ident(id), enu_ddl(d), grandeur(nullptr), actif(true)
{
  // Checked before cloning, so no value is allocated for a kind that does not fit.
  Verif_type(g);
  grandeur = g.New_idem_grandeur();
}

TypeQuelconque::TypeQuelconque(EnumTypeQuelconque e, Enum_ddl d, const Grandeur& g)
    : ident(e, "-"), enu_ddl(d), grandeur(nullptr), actif(true)
{
  Verif_type(g);
  grandeur = g.New_idem_grandeur();
}

TypeQuelconque::TypeQuelconque(const TypeQuelconque_enum_etendu& id)
    : ident(id), enu_ddl(NU_DDL), grandeur(nullptr), actif(true)
{
}

// Unlike operator=, copying accepts a source without a value and gives a quantity without one.
TypeQuelconque::TypeQuelconque(const TypeQuelconque& a)
    : ident(a.ident), enu_ddl(a.enu_ddl), grandeur(a.grandeur ? a.grandeur->New_idem_grandeur() : nullptr),
      actif(a.actif)
{
}

TypeQuelconque::~TypeQuelconque() { delete grandeur; }

void TypeQuelconque::Gestion_erreur() const
{
  if (grandeur == nullptr)
  {
    std::cout << "\n erreur dans l'utilisation d'une fonction de TypeQuelconque, la grandeur associee"
              << " n'est pas defini, d'ou pb !!"
              << "\n TypeQuelconque::Gestion_erreur()";
    Sortie(1);
  }
}

double TypeQuelconque::GrandeurNumOrdre(int n) const
{
  Gestion_erreur();
  return grandeur->GrandeurNumOrdre(n);
}

int TypeQuelconque::NbMaxiNumeroOrdre() const
{
  Gestion_erreur();
  return grandeur->NbMaxiNumeroOrdre();
}

void TypeQuelconque::Grandeur_brut(std::ostream& sort, int nbcar) const
{
  Gestion_erreur();
  grandeur->Grandeur_brut(sort, nbcar);
}

TypeQuelconque& TypeQuelconque::operator=(const TypeQuelconque& b)
{
  // Self-assignment leaves before the value check, so it passes even when there is no value.
  if (this == &b)
    return *this;
  // The source is checked before this quantity changes.
  b.Gestion_erreur();
  ident = b.ident;
  enu_ddl = b.enu_ddl;
  // a default value, or none, takes the source's class
  if (grandeur == nullptr || grandeur->Type_enumGrandeurParticuliere() == RIEN_TYPE_QUELCONQUE_PARTICULIER)
  {
    // Cloned before the old value is deleted, so grandeur never points to a freed object if the
    // cloning throws.
    Grandeur* nouvelle = b.grandeur->New_idem_grandeur();
    delete grandeur;
    grandeur = nouvelle;
  }
  // Passes at once after the cloning above; it matters when a real value was already held, because
  // the virtual assignment requires equal classes.
  if (grandeur->Type_enumGrandeurParticuliere() != b.grandeur->Type_enumGrandeurParticuliere())
  {
    std::cout << "\n erreur d'affectation entre deux types quelconque qui sont de type different !! "
              << NomTypeQuelParticulier(grandeur->Type_enumGrandeurParticuliere()) << " et "
              << NomTypeQuelParticulier(b.grandeur->Type_enumGrandeurParticuliere()) << " ";
    Sortie(1);
  }
  *grandeur = *b.grandeur;
  actif = b.actif;
  return *this;
}

void TypeQuelconque::ChangeGrandeur(const TypeQuelconque& b)
{
  if (this == &b)
    return;
  b.Gestion_erreur();
  // The old identifier decides between cloning and assigning, so ident is overwritten only after
  // this choice. With equal identifiers the value object stays in place and pointers to it remain
  // valid.
  if (ident != b.ident || grandeur == nullptr)
  {
    Grandeur* nouvelle = b.grandeur->New_idem_grandeur();
    delete grandeur;
    grandeur = nouvelle;
  }
  else
  {
    *grandeur = *b.grandeur;
  }
  ident = b.ident;
  enu_ddl = b.enu_ddl;
}

int TypeQuelconque::TypeExpressionGrandeur() const { return EnumTypeQuelconqueGlobale(ident.EnumTQ()); }

bool TypeQuelconque::Type_numerique() const
{
  // Goes from the plain code to its kind, then from the kind to the answer; the value held plays
  // no part.
  return Type_grandeur_numerique(Type_de_grandeur_associee(ident.EnumTQ()));
}

void TypeQuelconque::Change_repere(const Mat_pleine& beta_0, const Mat_pleine& beta_t, const Mat_pleine& beta_tdt,
                                   const Mat_pleine& gamma_0, const Mat_pleine& gamma_t,
                                   const Mat_pleine& gamma_tdt)
{
  if (EnumTypeQuelconqueGlobale(ident.EnumTQ()) != 0)
    return;  // a global quantity has no local frame
  // The identifier's time picks one beta and gamma pair; a TEMPS_t quantity uses beta_t and
  // gamma_t only. The value is checked inside the cases, so a global quantity, or one of another
  // time, may have no value.
  switch (EnumTypeQuelconqueTemps(ident.EnumTQ()))
  {
    case TEMPS_0:
      Gestion_erreur();
      grandeur->Change_repere(beta_0, gamma_0);
      break;
    case TEMPS_t:
      Gestion_erreur();
      grandeur->Change_repere(beta_t, gamma_t);
      break;
    case TEMPS_tdt:
      Gestion_erreur();
      grandeur->Change_repere(beta_tdt, gamma_tdt);
      break;
    default:
      break;
  }
}

// Common tail of the two head readers, which differ only in how they read the identifier. The
// degree of freedom is stored as a name and turned back into its code here.
EnuTypeQuelParticulier TypeQuelconque::Lecture_suite_entete(std::istream& ent)
{
  std::string mot;
  ent >> mot;
  enu_ddl = Id_nom_ddl(mot);
  EnuTypeQuelParticulier particulier = RIEN_TYPE_QUELCONQUE_PARTICULIER;
  ent >> particulier;
  actif = true;
  return particulier;
}

// Changes identifier, degree of freedom and flag but leaves the value alone; the caller must then
// read the value text or build a new value from the returned code.
EnuTypeQuelParticulier TypeQuelconque::Lecture_un(std::istream& ent)
{
  ent >> ident;
  return Lecture_suite_entete(ent);
}

EnuTypeQuelParticulier TypeQuelconque::Lecture_un_avec_creation_TypeQuelconque_enum_etendu(std::istream& ent)
{
  ident = TypeQuelconque_enum_etendu::Lecture_avec_creation_eventuelle(ent);
  return Lecture_suite_entete(ent);
}

void TypeQuelconque::Ecriture_avec_creation(std::ostream& sort) const
{
  Gestion_erreur();
  // The head has the same layout as in operator<<, which lets Lecture_un read both forms.
  sort << ident << " " << Nom_ddl(enu_ddl) << " " << grandeur->Type_enumGrandeurParticuliere() << " ";
  EcritureGrandeurPourLectureAvecCreation(sort, *grandeur);
}

void TypeQuelconque::Lecture_avec_creation(std::istream& ent)
{
  // The identifier is replaced here, so the kind check below compares the new value with the
  // identifier just read.
  const EnuTypeQuelParticulier code = Lecture_un(ent);
  // The factory builds no named indexed real, whose restart form is written all the same.
  std::unique_ptr<Grandeur> nouvelle(code == PARTICULIER_SCALAIRE_DOUBLE_NOMMER_INDICER
                                         ? new Grandeur_Double_Nommer_indicer(ent)
                                         : NevezGrandeurParticuliereEnLecture(code, ent));
  // A default value is accepted under whatever identifier was read; other classes must match its
  // kind.
  if (code != RIEN_TYPE_QUELCONQUE_PARTICULIER) Verif_type(*nouvelle);
  // The old value goes only once its successor is built and checked; until release, the unique_ptr
  // frees the new one if an exception is thrown.
  delete grandeur;
  grandeur = nouvelle.release();
}

void TypeQuelconque::Ecriture_entete_grandeur(std::ostream& sort) const
{
  Gestion_erreur();
  // Writes a description of the value, not its numbers; the last field is the number of components
  // its numbering covers.
  sort << ident << " " << NomType2Niveau(grandeur->Type_structure_grandeurAssocie()) << " "
       << NomTypeGrandeur(grandeur->Type_grandeurAssocie()) << "  " << grandeur->NbMaxiNumeroOrdre() << " ";
}

std::ostream& operator<<(std::ostream& sort, const TypeQuelconque& a)
{
  a.Gestion_erreur();
  sort << a.ident << " " << Nom_ddl(a.enu_ddl) << " " << a.grandeur->Type_enumGrandeurParticuliere() << " ";
  a.grandeur->Ecriture_grandeur(sort);
  return sort;
}

std::istream& operator>>(std::istream& ent, TypeQuelconque& a)
{
  // The head is read first because the value text follows it in the stream. The value is then
  // filled in place, so pointers to it stay valid.
  a.Lecture_un(ent);
  a.Gestion_erreur();
  a.grandeur->Lecture_grandeur(ent);
  return ent;
}
