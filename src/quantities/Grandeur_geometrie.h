#ifndef GRANDEUR_GEOMETRIE_H
#define GRANDEUR_GEOMETRIE_H

// Geometric and dense values of typed quantities: a point of dimension 0 to 3, a dense
// vector, a named dense vector with the function that computes it, and a contravariant
// local base.

#include <iosfwd>
#include <string>

#include "geometry/BaseH.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "quantities/TypeQuelconque.h"

class Fonction_nD;

// A point (owned), dimension 0 to 3.
class Grandeur_coordonnee : public TypeQuelconque::Grandeur
{
 public:
  // Dimension 0.
  Grandeur_coordonnee() : co() {}
  explicit Grandeur_coordonnee(const Coordonnee& c) : co(c) {}
  Grandeur_coordonnee(const Grandeur_coordonnee& a) : TypeQuelconque::Grandeur(), co(a.co) {}
  // Reads the creation text (keyword, dimension, point); a wrong keyword stops the run.
  explicit Grandeur_coordonnee(std::istream& ent);

  Grandeur_coordonnee& operator=(const Grandeur_coordonnee& a);
  Grandeur_coordonnee& operator=(const Coordonnee& c);
  // The point; valid as long as the object.
  Coordonnee& ConteneurCoordonnee() { return co; }
  const Coordonnee& ConteneurCoordonnee_const() const { return co; }

  TypeQuelconque::Grandeur* New_idem_grandeur() const override;
  TypeQuelconque::Grandeur& operator=(const TypeQuelconque::Grandeur& a) override;
  void Affectation_numerique(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator+=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator-=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator*=(double x) override;
  TypeQuelconque::Grandeur& operator/=(double x) override;
  // Component n for 1 <= n <= dimension, else 0.
  double GrandeurNumOrdre(int n) const override;
  // Component n for 1 <= n <= dimension, else nothing.
  void Change_GrandeurNumOrdre(int n, const double& x) override;
  int NbMaxiNumeroOrdre() const override { return co.Dimension(); }
  void Grandeur_brut(std::ostream& sort, int nbcar) const override;
  EnumTypeGrandeur Type_grandeurAssocie() const override { return COORDONNEE; }
  EnumType2Niveau Type_structure_grandeurAssocie() const override { return TYPE_SIMPLE; }
  EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override { return PARTICULIER_COORDONNEE; }
  // Not available: stops the run.
  void Change_repere(const Mat_pleine& beta, const Mat_pleine& gamma) override;
  // Value text: the point's text.
  void Lecture_grandeur(std::istream& ent) override;
  void Ecriture_grandeur(std::ostream& sort) const override;
  void InitParDefaut() override { co.Zero(); }
  // Creation text: keyword, dimension, point.
  void EcriturePourLectureAvecCreation(std::ostream& sort) const;

  friend std::ostream& operator<<(std::ostream& sort, const Grandeur_coordonnee& a);
  friend std::istream& operator>>(std::istream& ent, Grandeur_coordonnee& a);

 private:
  Coordonnee co;  // the point
};

// A dense vector (owned), any size.
class Grandeur_Vecteur : public TypeQuelconque::Grandeur
{
 public:
  // Size 0.
  Grandeur_Vecteur() : ve() {}
  // Zero vector of size n.
  explicit Grandeur_Vecteur(int n) : ve(n) {}
  explicit Grandeur_Vecteur(const Vecteur& v) : ve(v) {}
  Grandeur_Vecteur(const Grandeur_Vecteur& a) : TypeQuelconque::Grandeur(), ve(a.ve) {}
  // Reads the creation text (keyword, size, vector); a wrong keyword, or a size that the
  // vector text does not have, stops the run.
  explicit Grandeur_Vecteur(std::istream& ent);

  Grandeur_Vecteur& operator=(const Grandeur_Vecteur& a);
  // The vector; valid as long as the object.
  Vecteur& ConteneurVecteur() { return ve; }
  const Vecteur& ConteneurVecteur_const() const { return ve; }

  TypeQuelconque::Grandeur* New_idem_grandeur() const override;
  TypeQuelconque::Grandeur& operator=(const TypeQuelconque::Grandeur& a) override;
  void Affectation_numerique(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator+=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator-=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator*=(double x) override;
  TypeQuelconque::Grandeur& operator/=(double x) override;
  // Component n for 1 <= n <= size, else 0.
  double GrandeurNumOrdre(int n) const override;
  // Component n for 1 <= n <= size, else nothing.
  void Change_GrandeurNumOrdre(int n, const double& x) override;
  int NbMaxiNumeroOrdre() const override { return ve.Taille(); }
  void Grandeur_brut(std::ostream& sort, int nbcar) const override;
  EnumTypeGrandeur Type_grandeurAssocie() const override { return VECTEUR; }
  EnumType2Niveau Type_structure_grandeurAssocie() const override { return TYPE_SIMPLE; }
  EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override { return PARTICULIER_VECTEUR; }
  // Not available: stops the run.
  void Change_repere(const Mat_pleine& beta, const Mat_pleine& gamma) override;
  // Value text: the vector's text.
  void Lecture_grandeur(std::istream& ent) override;
  void Ecriture_grandeur(std::ostream& sort) const override;
  void InitParDefaut() override { ve.Zero(); }
  // Creation text: keyword, size, vector.
  void EcriturePourLectureAvecCreation(std::ostream& sort) const;

  friend std::ostream& operator<<(std::ostream& sort, const Grandeur_Vecteur& a);
  friend std::istream& operator>>(std::istream& ent, Grandeur_Vecteur& a);

 private:
  Vecteur ve;  // the vector
};

// A dense vector with a name and the multi-variable function that computes it.
class Grandeur_Vecteur_Nommer : public TypeQuelconque::Grandeur
{
 public:
  // No function, empty name, size 0.
  Grandeur_Vecteur_Nommer() : fct(nullptr), nom_ref(), ve() {}
  // Zero vector of size n.
  Grandeur_Vecteur_Nommer(const std::string& nom, int n, Fonction_nD* f) : fct(f), nom_ref(nom), ve(n) {}
  // Shares a's function.
  Grandeur_Vecteur_Nommer(const Grandeur_Vecteur_Nommer& a)
      : TypeQuelconque::Grandeur(), fct(a.fct), nom_ref(a.nom_ref), ve(a.ve)
  {
  }
  // Reads the creation text; no function.
  explicit Grandeur_Vecteur_Nommer(std::istream& ent);

  // Vector, name and function.
  Grandeur_Vecteur_Nommer& operator=(const Grandeur_Vecteur_Nommer& a);
  // The vector; valid as long as the object.
  Vecteur& ConteneurVecteur() { return ve; }
  // The function (not owned, may be null).
  Fonction_nD* Fct() const { return fct; }

  TypeQuelconque::Grandeur* New_idem_grandeur() const override;
  // Vector and name; the function stays.
  TypeQuelconque::Grandeur& operator=(const TypeQuelconque::Grandeur& a) override;
  void Affectation_numerique(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator+=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator-=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator*=(double x) override;
  TypeQuelconque::Grandeur& operator/=(double x) override;
  const std::string* Nom_ref() const override { return &nom_ref; }
  double GrandeurNumOrdre(int n) const override;
  // Outside 1..size the vector's index check stops the run.
  void Change_GrandeurNumOrdre(int n, const double& x) override { ve(n) = x; }
  int NbMaxiNumeroOrdre() const override { return ve.Taille(); }
  void Grandeur_brut(std::ostream& sort, int nbcar) const override;
  EnumTypeGrandeur Type_grandeurAssocie() const override { return VECTEUR; }
  EnumType2Niveau Type_structure_grandeurAssocie() const override { return TYPE_SIMPLE; }
  EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override { return PARTICULIER_VECTEUR_NOMMER; }
  // Nothing.
  void Change_repere(const Mat_pleine&, const Mat_pleine&) override {}
  // Value text: name, vector text.
  void Lecture_grandeur(std::istream& ent) override;
  void Ecriture_grandeur(std::ostream& sort) const override;
  void InitParDefaut() override { ve.Zero(); }
  // Creation text, the same as the keyword text.
  void EcriturePourLectureAvecCreation(std::ostream& sort) const;

  friend std::ostream& operator<<(std::ostream& sort, const Grandeur_Vecteur_Nommer& a);
  friend std::istream& operator>>(std::istream& ent, Grandeur_Vecteur_Nommer& a);

 private:
  Fonction_nD* fct;     // the function that computes the vector (not owned, may be null)
  std::string nom_ref;  // the name
  Vecteur ve;           // the vector
};

// A contravariant local base.
class Grandeur_BaseH : public TypeQuelconque::Grandeur
{
 public:
  Grandeur_BaseH() : ba() {}
  // nbvec vectors of dimension dim, vector i equal to e_i.
  Grandeur_BaseH(int dim, int nbvec) : ba(dim, nbvec) {}
  explicit Grandeur_BaseH(const BaseH& b) : ba(b) {}
  Grandeur_BaseH(const Grandeur_BaseH& a) : TypeQuelconque::Grandeur(), ba(a.ba) {}
  // Reads the creation text; a wrong keyword stops the run.
  explicit Grandeur_BaseH(std::istream& ent);

  Grandeur_BaseH& operator=(const Grandeur_BaseH& a);
  Grandeur_BaseH& operator=(const BaseH& b);
  // Vector by vector over this base's vectors (a must have at least as many).
  Grandeur_BaseH& operator+=(const Grandeur_BaseH& a);
  Grandeur_BaseH& operator-=(const Grandeur_BaseH& a);
  // The base; valid as long as the object.
  const BaseH& RefConteneurBaseH() const { return ba; }

  TypeQuelconque::Grandeur* New_idem_grandeur() const override;
  TypeQuelconque::Grandeur& operator=(const TypeQuelconque::Grandeur& a) override;
  // Vectors 1 to this base's count take a's.
  void Affectation_numerique(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator+=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator-=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator*=(double x) override;
  TypeQuelconque::Grandeur& operator/=(double x) override;
  // Vector after vector; a number outside 1..nbvec x dim stops the run.
  double GrandeurNumOrdre(int n) const override;
  void Change_GrandeurNumOrdre(int n, const double& x) override;
  int NbMaxiNumeroOrdre() const override { return ba.NbVecteur() * ba.Dimension(); }
  void Grandeur_brut(std::ostream& sort, int nbcar) const override;
  EnumTypeGrandeur Type_grandeurAssocie() const override { return BASE__H; }
  EnumType2Niveau Type_structure_grandeurAssocie() const override { return TYPE_SIMPLE; }
  EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override { return PARTICULIER_BASE_H; }
  // Each vector v becomes gamma v; beta is not used.
  void Change_repere(const Mat_pleine& beta, const Mat_pleine& gamma) override;
  // Value text, the same as the keyword text.
  void Lecture_grandeur(std::istream& ent) override;
  void Ecriture_grandeur(std::ostream& sort) const override;
  void InitParDefaut() override;
  // Creation text, the same as the keyword text.
  void EcriturePourLectureAvecCreation(std::ostream& sort) const;

  friend std::ostream& operator<<(std::ostream& sort, const Grandeur_BaseH& a);
  friend std::istream& operator>>(std::istream& ent, Grandeur_BaseH& a);

 private:
  BaseH ba;  // the base

  // Vector and component of number n; stops outside the range, naming `ou`.
  void Decode(int n, int& iv, int& ic, const char* ou) const;
};

#endif
