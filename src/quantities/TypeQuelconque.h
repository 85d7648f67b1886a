#ifndef TYPEQUELCONQUE_H
#define TYPEQUELCONQUE_H

// A typed quantity: an identifier (what the quantity is) coupled with one owned value of
// any kind (TypeQuelconque::Grandeur and its family). Nodes, elements, laws, the global
// quantities and the output writers exchange named results through them.
//
// This holds the container's construction, copy, accessors and the forwarding of the
// numbering to its value; assignment between containers, the change of frame and the
// text forms of the container are not part of the class yet.

#include <iosfwd>
#include <string>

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

  // Identifier id, degree of freedom d, a clone of g as value; the kind of g must be
  // that of the identifier, else the run stops.
  TypeQuelconque(const TypeQuelconque_enum_etendu& id, Enum_ddl d, const Grandeur& g);
  // The same with the plain identifier of e.
  TypeQuelconque(EnumTypeQuelconque e, Enum_ddl d, const Grandeur& g);
  // Identifier only: NU_DDL, no value.
  explicit TypeQuelconque(const TypeQuelconque_enum_etendu& id);
  // Deep copy: the value is cloned.
  TypeQuelconque(const TypeQuelconque& a);
  TypeQuelconque& operator=(const TypeQuelconque&) = delete;
  // Deletes the value.
  ~TypeQuelconque();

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
};

// Value text of a value.
std::ostream& operator<<(std::ostream& sort, const TypeQuelconque::Grandeur& a);
std::istream& operator>>(std::istream& ent, TypeQuelconque::Grandeur& a);

#endif
