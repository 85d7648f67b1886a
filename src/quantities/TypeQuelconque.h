#ifndef TYPEQUELCONQUE_H
#define TYPEQUELCONQUE_H

// A typed quantity: an identifier (what the quantity is) coupled with one owned value of
// any kind (TypeQuelconque::Grandeur and its family). Nodes, elements, laws, the global
// quantities and the output writers exchange named results through them.
//
// The value's concrete class is chosen by whoever builds the container; the factory
// NevezGrandeurParticuliereEnLecture (quantities/NevezGrandeur.h) builds one from its
// creation text.

#include <iosfwd>
#include <string>
#include <utility>

#include "enums/EnuTypeQuelParticulier.h"
#include "enums/EnumTypeGrandeur.h"
#include "enums/EnumTypeQuelconque.h"
#include "enums/Enum_ddl.h"
#include "enums/TypeQuelconque_enum_etendu.h"

class Mat_pleine;

class TypeQuelconque
{
 public:
  // Interface of every value held by a typed quantity. The operations taking another
  // value require it to be of the same class (checked; a mismatch stops the run).
  class Grandeur
  {
   public:
    virtual ~Grandeur() {}
    // A new object of the same class and content; the caller owns it.
    virtual Grandeur* New_idem_grandeur() const = 0;
    // Copies all of a (numbers and names). The base body must never run: it stops.
    virtual Grandeur& operator=(const Grandeur& a);
    // Copies only the numbers of a.
    virtual void Affectation_numerique(const Grandeur& a) = 0;
    // Adds, subtracts the numbers of a.
    virtual Grandeur& operator+=(const Grandeur& a) = 0;
    virtual Grandeur& operator-=(const Grandeur& a) = 0;
    // Multiplies, divides every number.
    virtual Grandeur& operator*=(double x) = 0;
    virtual Grandeur& operator/=(double x) = 0;
    // The name carried by the value, null when its class carries none.
    virtual const std::string* Nom_ref() const { return nullptr; }
    // The n-th scalar component (from 1).
    virtual double GrandeurNumOrdre(int n) const = 0;
    // Sets the n-th scalar component.
    virtual void Change_GrandeurNumOrdre(int n, const double& x) = 0;
    // Number of scalar components covered by the numbering.
    virtual int NbMaxiNumeroOrdre() const = 0;
    // Bare numbers for column files, nbcar giving precision and/or width.
    virtual void Grandeur_brut(std::ostream& sort, int nbcar) const = 0;
    // Kind, structure and class code of the value.
    virtual EnumTypeGrandeur Type_grandeurAssocie() const = 0;
    virtual EnumType2Niveau Type_structure_grandeurAssocie() const = 0;
    virtual EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const = 0;
    // Changes the frame of the components (beta on covariant, gamma on contravariant).
    virtual void Change_repere(const Mat_pleine& beta, const Mat_pleine& gamma) = 0;
    // Reads, writes the value text.
    virtual void Lecture_grandeur(std::istream& ent) = 0;
    virtual void Ecriture_grandeur(std::ostream& sort) const = 0;
    // Every number to zero, sizes, names and indices kept.
    virtual void InitParDefaut() = 0;

   protected:
    Grandeur() {}
    Grandeur(const Grandeur&) {}
  };

  // Identifier RIEN_TYPEQUELCONQUE, NU_DDL, a Grandeur_defaut as value; active.
  TypeQuelconque();
  // Identifier id, degree of freedom d, a clone of g as value; the kind of g must be
  // that of the identifier, else the run stops.
  TypeQuelconque(const TypeQuelconque_enum_etendu& id, Enum_ddl d, const Grandeur& g);
  // The same with the plain identifier of e.
  TypeQuelconque(EnumTypeQuelconque e, Enum_ddl d, const Grandeur& g);
  // Identifier only: NU_DDL, no value.
  explicit TypeQuelconque(const TypeQuelconque_enum_etendu& id);
  // Plain identifier of e only: NU_DDL, no value.
  explicit TypeQuelconque(EnumTypeQuelconque e);
  // Deep copy: the value is cloned.
  TypeQuelconque(const TypeQuelconque& a);
  // Copies identifier and degree of freedom; a default value (or no value) is replaced
  // by a clone of a's; then the values, which must be of the same class (else the run
  // stops), are assigned and the active flag copied. a must hold a value.
  TypeQuelconque& operator=(const TypeQuelconque& a);
  // Becomes a copy of a (which must hold a value): the value is replaced by a clone of
  // a's when the identifiers differ, else assigned; the active flag stays.
  void ChangeGrandeur(const TypeQuelconque& a);
  // Deletes the value.
  ~TypeQuelconque();
  // Exchanges everything (identifier, degree of freedom, value, active flag) with a.
  void Echange(TypeQuelconque& a) noexcept
  {
    std::swap(ident, a.ident);
    std::swap(enu_ddl, a.enu_ddl);
    std::swap(grandeur, a.grandeur);
    std::swap(actif, a.actif);
  }

  // The identifier.
  const TypeQuelconque_enum_etendu& EnuTypeQuelconque() const { return ident; }
  // The associated degree of freedom (NU_DDL when none).
  Enum_ddl Enum() const { return enu_ddl; }
  // The value (null when none), owned by the quantity; valid as long as it.
  Grandeur* Grandeur_pointee() { return grandeur; }
  const Grandeur* Const_Grandeur_pointee() const { return grandeur; }
  // Active flag: true after construction.
  void Active() { actif = true; }
  void Inactive() { actif = false; }
  bool Activite() const { return actif; }
  // Kind of the identifier.
  EnumTypeGrandeur EnuTypeGrandeur() const { return ident.TypeDeGrandeurTG(); }
  // 0 for a quantity in the local frame of a point, nonzero for a global quantity.
  int TypeExpressionGrandeur() const;
  // Whether the kind of the identifier's plain code is numeric.
  bool Type_numerique() const;

  // Changes the frame of the value with the matrices of the quantity's time (beta for
  // covariant, gamma for contravariant components); global quantities are left alone.
  void Change_repere(const Mat_pleine& beta_0, const Mat_pleine& beta_t, const Mat_pleine& beta_tdt,
                     const Mat_pleine& gamma_0, const Mat_pleine& gamma_t, const Mat_pleine& gamma_tdt);

  // Reads the head written by << (identifier, degree of freedom, particular type), not
  // the value; sets the flag active; returns the particular type read.
  EnuTypeQuelParticulier Lecture_un(std::istream& ent);
  // The same, creating the identifier's name when it is not known yet.
  EnuTypeQuelParticulier Lecture_un_avec_creation_TypeQuelconque_enum_etendu(std::istream& ent);
  // Restart form: the head written by <<, then the creation text of the value (from which
  // Lecture_avec_creation re-creates an equal value whatever this quantity held). A
  // quantity without a value, or whose value has no creation text, stops the run.
  void Ecriture_avec_creation(std::ostream& sort) const;
  // Reads the restart form: the head, then a new value of the class read, built from its
  // creation text, replaces the value held. Sets the flag active.
  void Lecture_avec_creation(std::istream& ent);
  // Header line of an output column group: identifier, structure, kind, component count.
  void Ecriture_entete_grandeur(std::ostream& sort) const;

  // Forwarded to the value; a quantity without a value stops the run.
  double GrandeurNumOrdre(int n) const;
  int NbMaxiNumeroOrdre() const;
  void Grandeur_brut(std::ostream& sort, int nbcar) const;

  // Identity: the identifiers (their positions) only.
  bool operator==(const TypeQuelconque& a) const { return ident == a.ident; }
  bool operator!=(const TypeQuelconque& a) const { return !(ident == a.ident); }
  bool operator<(const TypeQuelconque& a) const { return ident < a.ident; }

 private:
  // Stops the run when there is no value.
  void Gestion_erreur() const;
  // Stops the run when the kind of g differs from the identifier's.
  void Verif_type(const Grandeur& g) const;

  TypeQuelconque_enum_etendu ident;  // the identifier
  Enum_ddl enu_ddl;                  // associated degree of freedom
  Grandeur* grandeur;                // the value, null when absent (owned)
  bool actif;                        // in use

  // Reads degree of freedom and particular type after the identifier.
  EnuTypeQuelParticulier Lecture_suite_entete(std::istream& ent);

  friend std::ostream& operator<<(std::ostream& sort, const TypeQuelconque& a);
  friend std::istream& operator>>(std::istream& ent, TypeQuelconque& a);
};

// Head (identifier, degree of freedom, particular type) then the value text; a quantity
// without a value stops the run.
std::ostream& operator<<(std::ostream& sort, const TypeQuelconque& a);
// Reads the head, then the value text into the value already held (which must be of
// the class written); a quantity without a value stops the run. Sets the flag active.
std::istream& operator>>(std::istream& ent, TypeQuelconque& a);

// Value text of a value.
std::ostream& operator<<(std::ostream& sort, const TypeQuelconque::Grandeur& a);
std::istream& operator>>(std::istream& ent, TypeQuelconque::Grandeur& a);

#endif
