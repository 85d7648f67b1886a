/*
 * Implements four typed values: a real, an integer, a real with a name and an index, and a ddl
 * with a name. Operands arrive through the Grandeur base, so assignment, += and -= on that base
 * first pass their argument through MemeClasse and only then touch the concrete members. Text
 * comes in two forms: Lecture_grandeur and Ecriture_grandeur handle bare fields, while the istream
 * constructors, the stream operators and EcriturePourLectureAvecCreation handle text led by a
 * keyword. Within a form, writer and reader must keep the same field order. The readers test the
 * keyword but not the extractions after it, so a failed number shows only in the stream's state.
 */
#include "quantities/Grandeur_scalaire.h"

#include <iomanip>
#include <iostream>

#include "frame/Sortie.h"
#include "quantities/Grandeur_outils.h"

using namespace GrandeurOutils;

// -------------------------------------------------------- Grandeur_scalaire_double

Grandeur_scalaire_double::Grandeur_scalaire_double(std::istream& ent) : val(0.)
{
  MotCle(ent, "d=", "\n Grandeur_scalaire_double::Grandeur_scalaire_double(istream & ent)");
  ent >> val;
}

Grandeur_scalaire_double& Grandeur_scalaire_double::operator=(const Grandeur_scalaire_double& a)
{
  val = a.val;
  return *this;
}

Grandeur_scalaire_double& Grandeur_scalaire_double::operator=(const double& x)
{
  val = x;
  return *this;
}

// The copy is allocated with new and handed over as a raw pointer, so the caller has to delete it.
TypeQuelconque::Grandeur* Grandeur_scalaire_double::New_idem_grandeur() const
{
  return new Grandeur_scalaire_double(*this);
}

TypeQuelconque::Grandeur& Grandeur_scalaire_double::operator=(const TypeQuelconque::Grandeur& a)
{
  // The true flag only selects the assignment wording of the error message; the class check is the
  // same as in the operations below.
  val = MemeClasse(a, *this, true, "\n Grandeur_scalaire_double::operator = (..").val;
  return *this;
}

void Grandeur_scalaire_double::Affectation_numerique(const TypeQuelconque::Grandeur& a)
{
  val = MemeClasse(a, *this, false, "\n Grandeur_scalaire_double::Affectation_numerique(..").val;
}

TypeQuelconque::Grandeur& Grandeur_scalaire_double::operator+=(const TypeQuelconque::Grandeur& a)
{
  val += MemeClasse(a, *this, false, "\n Grandeur_scalaire_double::operator+= (..").val;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_scalaire_double::operator-=(const TypeQuelconque::Grandeur& a)
{
  val -= MemeClasse(a, *this, false, "\n Grandeur_scalaire_double::operator-= (..").val;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_scalaire_double::operator*=(double x)
{
  val *= x;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_scalaire_double::operator/=(double x)
{
  // There is no test on x: with IEEE doubles, a zero divisor gives an infinity or a NaN that stays
  // in val.
  val /= x;
  return *this;
}

void Grandeur_scalaire_double::Grandeur_brut(std::ostream& sort, int nbcar) const
{
  // The width is a minimum, not a limit: with nbcar 4 and the default float format, 2.71828 prints
  // as 2.718, five characters. The width applies to this number only, while the precision stays
  // set on the stream.
  sort << " " << std::setw(nbcar) << std::setprecision(nbcar) << val << " ";
}

void Grandeur_scalaire_double::Lecture_grandeur(std::istream& ent) { ent >> val; }

void Grandeur_scalaire_double::Ecriture_grandeur(std::ostream& sort) const
{
  Precision(sort) << " " << val << " ";
}

// Uses the keyword text, so both the istream constructor and operator>> can read the result back.
void Grandeur_scalaire_double::EcriturePourLectureAvecCreation(std::ostream& sort) const { sort << *this; }

std::ostream& operator<<(std::ostream& sort, const Grandeur_scalaire_double& a)
{
  // The blank after the keyword is required: MotCle extracts one whole word, so "d=2.5" would be
  // compared as a single word and rejected.
  Precision(sort) << " d= " << a.val << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, Grandeur_scalaire_double& a)
{
  MotCle(ent, "d=", "\n operator >> (istream & ent, Grandeur_scalaire_double & a)");
  ent >> a.val;
  return ent;
}

// -------------------------------------------------------- Grandeur_scalaire_entier

Grandeur_scalaire_entier::Grandeur_scalaire_entier(std::istream& ent) : val(0)
{
  MotCle(ent, "d=", "\n Grandeur_scalaire_entier::Grandeur_scalaire_entier(istream & ent)");
  // Extraction stops at the first character that cannot belong to an integer: from "d= 2.7" val
  // becomes 2 and ".7" stays in the stream for the next read.
  ent >> val;
}

Grandeur_scalaire_entier& Grandeur_scalaire_entier::operator=(const Grandeur_scalaire_entier& a)
{
  val = a.val;
  return *this;
}

Grandeur_scalaire_entier& Grandeur_scalaire_entier::operator=(const double& x)
{
  // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2. The truncated value
  // must fit in an int.
  val = static_cast<int>(x);
  return *this;
}

TypeQuelconque::Grandeur* Grandeur_scalaire_entier::New_idem_grandeur() const
{
  return new Grandeur_scalaire_entier(*this);
}

TypeQuelconque::Grandeur& Grandeur_scalaire_entier::operator=(const TypeQuelconque::Grandeur& a)
{
  val = MemeClasse(a, *this, true, "\n Grandeur_scalaire_entier::operator = (..").val;
  return *this;
}

void Grandeur_scalaire_entier::Affectation_numerique(const TypeQuelconque::Grandeur& a)
{
  val = MemeClasse(a, *this, false, "\n Grandeur_scalaire_entier::Affectation_numerique(..").val;
}

TypeQuelconque::Grandeur& Grandeur_scalaire_entier::operator+=(const TypeQuelconque::Grandeur& a)
{
  // Plain integer addition, with no passage through double as in *= and /=; the sum must stay
  // within int.
  val += MemeClasse(a, *this, false, "\n Grandeur_scalaire_entier::operator+= (..").val;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_scalaire_entier::operator-=(const TypeQuelconque::Grandeur& a)
{
  val -= MemeClasse(a, *this, false, "\n Grandeur_scalaire_entier::operator-= (..").val;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_scalaire_entier::operator*=(double x)
{
  // The product is formed in double and truncated once at the end: 5 times 0.5 is 2.5, stored as
  // 2. Scaling by 0.5 and then by 2 therefore gives 4, not 5.
  val = static_cast<int>(val * x);
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_scalaire_entier::operator/=(double x)
{
  // Dividing in double keeps fractional divisors meaningful: 3 / 0.5 gives 6, and -7 / 2 gives -3
  // after truncation. x must not be zero, since the result could not be converted to int.
  val = static_cast<int>(val / x);
  return *this;
}

void Grandeur_scalaire_entier::Grandeur_brut(std::ostream& sort, int nbcar) const
{
  sort << " " << std::setw(nbcar) << std::setprecision(nbcar) << val << " ";
}

void Grandeur_scalaire_entier::Lecture_grandeur(std::istream& ent) { ent >> val; }

void Grandeur_scalaire_entier::Ecriture_grandeur(std::ostream& sort) const { sort << " " << val << " "; }

void Grandeur_scalaire_entier::EcriturePourLectureAvecCreation(std::ostream& sort) const { sort << *this; }

std::ostream& operator<<(std::ostream& sort, const Grandeur_scalaire_entier& a)
{
  sort << " d= " << a.val << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, Grandeur_scalaire_entier& a)
{
  MotCle(ent, "d=", "\n operator >> (istream & ent, Grandeur_scalaire_entier & a)");
  ent >> a.val;
  return ent;
}

// -------------------------------------------------- Grandeur_Double_Nommer_indicer

Grandeur_Double_Nommer_indicer::Grandeur_Double_Nommer_indicer(std::istream& ent)
    : nom_ref(), val(0.), indice_const(1)
{
  MotCle(ent, "Grandeur_Double_Nommer_indicer=",
         "\n Grandeur_Double_Nommer_indicer::Grandeur_Double_Nommer_indicer(istream & ent)");
  // The name is read up to the next blank, then the value, then the index, in the order operator<<
  // writes them.
  ent >> nom_ref >> val >> indice_const;
}

Grandeur_Double_Nommer_indicer& Grandeur_Double_Nommer_indicer::operator=(const Grandeur_Double_Nommer_indicer& a)
{
  nom_ref = a.nom_ref;
  val = a.val;
  indice_const = a.indice_const;
  return *this;
}

TypeQuelconque::Grandeur* Grandeur_Double_Nommer_indicer::New_idem_grandeur() const
{
  return new Grandeur_Double_Nommer_indicer(*this);
}

// MemeClasse returns the concrete type, so the assignment inside resolves to the member-wise
// operator= above and not back to this virtual one. Name, value and index are all replaced.
TypeQuelconque::Grandeur& Grandeur_Double_Nommer_indicer::operator=(const TypeQuelconque::Grandeur& a)
{
  *this = MemeClasse(a, *this, true, "\n Grandeur_Double_Nommer_indicer::operator = (..");
  return *this;
}

void Grandeur_Double_Nommer_indicer::Affectation_numerique(const TypeQuelconque::Grandeur& a)
{
  // Only the number is taken; the name and index of this object stay, unlike in operator=.
  val = MemeClasse(a, *this, false, "\n Grandeur_Double_Nommer_indicer::Affectation_numerique(..").val;
}

TypeQuelconque::Grandeur& Grandeur_Double_Nommer_indicer::operator+=(const TypeQuelconque::Grandeur& a)
{
  val += MemeClasse(a, *this, false, "\n Grandeur_Double_Nommer_indicer::operator+= (..").val;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_Double_Nommer_indicer::operator-=(const TypeQuelconque::Grandeur& a)
{
  val -= MemeClasse(a, *this, false, "\n Grandeur_Double_Nommer_indicer::operator-= (..").val;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_Double_Nommer_indicer::operator*=(double x)
{
  val *= x;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_Double_Nommer_indicer::operator/=(double x)
{
  val /= x;
  return *this;
}

void Grandeur_Double_Nommer_indicer::Grandeur_brut(std::ostream& sort, int nbcar) const
{
  sort << " " << std::setw(nbcar) << std::setprecision(nbcar) << val << " ";
}

void Grandeur_Double_Nommer_indicer::Lecture_grandeur(std::istream& ent) { ent >> nom_ref >> val >> indice_const; }

void Grandeur_Double_Nommer_indicer::Ecriture_grandeur(std::ostream& sort) const
{
  Precision(sort) << " " << nom_ref << " " << val << " " << indice_const;
}

void Grandeur_Double_Nommer_indicer::EcriturePourLectureAvecCreation(std::ostream& sort) const
{
  // Checked before anything is written. With an empty name, value 2.5 and index 1, a reader would
  // take "2.5" as the name and 1 as the value, and find no index.
  VerifieMot(nom_ref, "\n Grandeur_Double_Nommer_indicer::EcriturePourLectureAvecCreation(..");
  sort << *this;
}

std::ostream& operator<<(std::ostream& sort, const Grandeur_Double_Nommer_indicer& a)
{
  Precision(sort) << " Grandeur_Double_Nommer_indicer= " << a.nom_ref << " " << a.val << " " << a.indice_const << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, Grandeur_Double_Nommer_indicer& a)
{
  MotCle(ent, "Grandeur_Double_Nommer_indicer=", "\n operator >> (istream & ent, Grandeur_Double_Nommer_indicer & a)");
  ent >> a.nom_ref >> a.val >> a.indice_const;
  return ent;
}

// -------------------------------------------------------------- Grandeur_Ddl_etendu

Grandeur_Ddl_etendu::Grandeur_Ddl_etendu(std::istream& ent) : ddl(), nom_ref()
{
  MotCle(ent, "Grandeur_Ddl_etendu=", "\n Grandeur_Ddl_etendu::Grandeur_Ddl_etendu(istream & ent)");
  // Receives the word "nom_ref:" that operator<< puts between the ddl and the name. It is read
  // only to move past it, and its content is not compared.
  std::string label;
  ent >> ddl >> label >> nom_ref;
}

Grandeur_Ddl_etendu& Grandeur_Ddl_etendu::operator=(const Grandeur_Ddl_etendu& a)
{
  ddl = a.ddl;
  nom_ref = a.nom_ref;
  return *this;
}

TypeQuelconque::Grandeur* Grandeur_Ddl_etendu::New_idem_grandeur() const { return new Grandeur_Ddl_etendu(*this); }

// As the checked argument has the concrete type, the inner assignment picks the overload above,
// which copies both the ddl and the name.
TypeQuelconque::Grandeur& Grandeur_Ddl_etendu::operator=(const TypeQuelconque::Grandeur& a)
{
  *this = MemeClasse(a, *this, true, "\n Grandeur_Ddl_etendu::operator = (..");
  return *this;
}

void Grandeur_Ddl_etendu::Affectation_numerique(const TypeQuelconque::Grandeur& a)
{
  // Writes only the number held in the ddl; nom_ref is left alone.
  ddl.Valeur() = MemeClasse(a, *this, false, "\n Grandeur_Ddl_etendu::Affectation_numerique(..").ddl.ConstValeur();
}

TypeQuelconque::Grandeur& Grandeur_Ddl_etendu::operator+=(const TypeQuelconque::Grandeur& a)
{
  // The arithmetic is left to the ddl's own operator, and nom_ref plays no part in it.
  ddl += MemeClasse(a, *this, false, "\n Grandeur_Ddl_etendu::operator+= (..").ddl;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_Ddl_etendu::operator-=(const TypeQuelconque::Grandeur& a)
{
  ddl -= MemeClasse(a, *this, false, "\n Grandeur_Ddl_etendu::operator-= (..").ddl;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_Ddl_etendu::operator*=(double x)
{
  ddl *= x;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_Ddl_etendu::operator/=(double x)
{
  ddl /= x;
  return *this;
}

void Grandeur_Ddl_etendu::Grandeur_brut(std::ostream& sort, int nbcar) const
{
  // nbcar acts as the precision only; no width is set, so the number is not padded to a column.
  sort << " " << std::setprecision(nbcar) << ddl.ConstValeur() << " ";
}

// The bare form puts the name before the ddl and has no label, the reverse of the keyword form, so
// the two texts cannot be read by each other's reader.
void Grandeur_Ddl_etendu::Lecture_grandeur(std::istream& ent) { ent >> nom_ref >> ddl; }

void Grandeur_Ddl_etendu::Ecriture_grandeur(std::ostream& sort) const
{
  sort << " " << nom_ref << " " << ddl << " ";
}

void Grandeur_Ddl_etendu::EcriturePourLectureAvecCreation(std::ostream& sort) const
{
  // The name is the last field, so an empty one would make the reader take the next word of the
  // stream, and "a b" would be read as "a" with "b" left over.
  VerifieMot(nom_ref, "\n Grandeur_Ddl_etendu::EcriturePourLectureAvecCreation(..");
  sort << *this;
}

std::ostream& operator<<(std::ostream& sort, const Grandeur_Ddl_etendu& a)
{
  // The label must remain a single word set off by blanks, because the readers skip it with one
  // string extraction.
  sort << " Grandeur_Ddl_etendu= " << a.ddl << " nom_ref: " << a.nom_ref << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, Grandeur_Ddl_etendu& a)
{
  MotCle(ent, "Grandeur_Ddl_etendu=", "\n operator >> (istream & ent, Grandeur_Ddl_etendu & a)");
  std::string label;
  ent >> a.ddl >> label >> a.nom_ref;
  return ent;
}
