#ifndef GRANDEUR_TENSEUR_H
#define GRANDEUR_TENSEUR_H

// Second-order tensor values of typed quantities, one class per variance:
// Grandeur_TenseurHH, Grandeur_TenseurBB, Grandeur_TenseurBH, Grandeur_TenseurHB. Each
// owns one tensor built by the factories of its variance; the four share their code
// through Grandeur_Tenseur_modele, instantiated for the four only (in the .cc).

#include <iosfwd>

#include "quantities/TypeQuelconque.h"

class TenseurHH;
class TenseurBB;
class TenseurBH;
class TenseurHB;

// Common part of the tensor values; T is the abstract tensor of the variance and D the
// value class (which gives its keyword, its constants and its frame matrices).
template <class T, class D>
class Grandeur_Tenseur_modele : public TypeQuelconque::Grandeur
{
 public:
  // Frees the tensor.
  ~Grandeur_Tenseur_modele() override;

  TypeQuelconque::Grandeur* New_idem_grandeur() const override;
  // Both assign a's tensor through the tensor's own assignment.
  TypeQuelconque::Grandeur& operator=(const TypeQuelconque::Grandeur& a) override;
  void Affectation_numerique(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator+=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator-=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator*=(double x) override;
  TypeQuelconque::Grandeur& operator/=(double x) override;
  // Component of number n in the storage order of the tensor's class.
  double GrandeurNumOrdre(int n) const override;
  void Change_GrandeurNumOrdre(int n, const double& x) override;
  // By dimension code: 1 -> 1, 2 -> 3, 3 -> 6, -2 -> 4, -3 -> 9.
  int NbMaxiNumeroOrdre() const override;
  // Lower triangle row by row (code > 0), or every component row by row (code <= 0).
  void Grandeur_brut(std::ostream& sort, int nbcar) const override;
  EnumType2Niveau Type_structure_grandeurAssocie() const override { return TYPE_SIMPLE; }
  // L A R^T with the matrices of the variance (contravariant index: gamma, covariant:
  // beta); a matrix that is not of the tensor's dimension stops the run.
  void Change_repere(const Mat_pleine& beta, const Mat_pleine& gamma) override;
  // Value text, the same as the keyword text.
  void Lecture_grandeur(std::istream& ent) override;
  void Ecriture_grandeur(std::ostream& sort) const override;
  // Every component 0, dimension kept.
  void InitParDefaut() override;
  // Creation text: keyword, "dim=", the dimension code, the tensor text.
  void EcriturePourLectureAvecCreation(std::ostream& sort) const;

  // The owned tensor; valid as long as the value.
  T& RefConteneurTenseur() { return *te; }
  const T& RefConteneurTenseur() const { return *te; }
  T* ConteneurTenseur() { return te; }

  // Writes the keyword text: keyword, " ", tensor text.
  void Ecrit_cle(std::ostream& sort) const;
  // Reads the keyword text into the tensor held; a wrong keyword stops the run.
  void Lit_cle(std::istream& ent);

 protected:
  // A copy of t.
  explicit Grandeur_Tenseur_modele(const T& t);
  // Default: a 1D zero tensor, with a warning.
  Grandeur_Tenseur_modele();
  Grandeur_Tenseur_modele(const Grandeur_Tenseur_modele& a);
  // Reads the creation text.
  explicit Grandeur_Tenseur_modele(std::istream& ent);
  // Tensor assignment.
  void Affecte(const Grandeur_Tenseur_modele& a);

  T* te;  // the tensor (owned)

 private:
  // Row and column of number n; stops on a code or number outside the tables.
  void Indices(int n, int& i, int& j, const char* ou) const;
};

class Grandeur_TenseurHH : public Grandeur_Tenseur_modele<TenseurHH, Grandeur_TenseurHH>
{
 public:
  // Prints a warning; holds a 1D zero tensor.
  Grandeur_TenseurHH() {}
  explicit Grandeur_TenseurHH(const TenseurHH& t) : Grandeur_Tenseur_modele(t) {}
  Grandeur_TenseurHH(const Grandeur_TenseurHH& a) : Grandeur_Tenseur_modele(a) {}
  explicit Grandeur_TenseurHH(std::istream& ent) : Grandeur_Tenseur_modele(ent) {}
  Grandeur_TenseurHH& operator=(const Grandeur_TenseurHH& a) { Affecte(a); return *this; }
  using Grandeur_Tenseur_modele::operator=;
  Grandeur_TenseurHH& operator+=(const Grandeur_TenseurHH& a);
  Grandeur_TenseurHH& operator-=(const Grandeur_TenseurHH& a);
  using Grandeur_Tenseur_modele::operator+=;
  using Grandeur_Tenseur_modele::operator-=;
  EnumTypeGrandeur Type_grandeurAssocie() const override { return TENSEURHH; }
  EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override { return PARTICULIER_TENSEURHH; }
  static const char* Nom() { return "Grandeur_TenseurHH"; }
};

class Grandeur_TenseurBB : public Grandeur_Tenseur_modele<TenseurBB, Grandeur_TenseurBB>
{
 public:
  Grandeur_TenseurBB() {}
  explicit Grandeur_TenseurBB(const TenseurBB& t) : Grandeur_Tenseur_modele(t) {}
  Grandeur_TenseurBB(const Grandeur_TenseurBB& a) : Grandeur_Tenseur_modele(a) {}
  explicit Grandeur_TenseurBB(std::istream& ent) : Grandeur_Tenseur_modele(ent) {}
  Grandeur_TenseurBB& operator=(const Grandeur_TenseurBB& a) { Affecte(a); return *this; }
  using Grandeur_Tenseur_modele::operator=;
  Grandeur_TenseurBB& operator+=(const Grandeur_TenseurBB& a);
  Grandeur_TenseurBB& operator-=(const Grandeur_TenseurBB& a);
  using Grandeur_Tenseur_modele::operator+=;
  using Grandeur_Tenseur_modele::operator-=;
  EnumTypeGrandeur Type_grandeurAssocie() const override { return TENSEURBB; }
  EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override { return PARTICULIER_TENSEURBB; }
  static const char* Nom() { return "Grandeur_TenseurBB"; }
};

class Grandeur_TenseurBH : public Grandeur_Tenseur_modele<TenseurBH, Grandeur_TenseurBH>
{
 public:
  Grandeur_TenseurBH() {}
  explicit Grandeur_TenseurBH(const TenseurBH& t) : Grandeur_Tenseur_modele(t) {}
  Grandeur_TenseurBH(const Grandeur_TenseurBH& a) : Grandeur_Tenseur_modele(a) {}
  explicit Grandeur_TenseurBH(std::istream& ent) : Grandeur_Tenseur_modele(ent) {}
  Grandeur_TenseurBH& operator=(const Grandeur_TenseurBH& a) { Affecte(a); return *this; }
  using Grandeur_Tenseur_modele::operator=;
  Grandeur_TenseurBH& operator+=(const Grandeur_TenseurBH& a);
  Grandeur_TenseurBH& operator-=(const Grandeur_TenseurBH& a);
  using Grandeur_Tenseur_modele::operator+=;
  using Grandeur_Tenseur_modele::operator-=;
  EnumTypeGrandeur Type_grandeurAssocie() const override { return TENSEURBH; }
  EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override { return PARTICULIER_TENSEURBH; }
  static const char* Nom() { return "Grandeur_TenseurBH"; }
};

class Grandeur_TenseurHB : public Grandeur_Tenseur_modele<TenseurHB, Grandeur_TenseurHB>
{
 public:
  Grandeur_TenseurHB() {}
  explicit Grandeur_TenseurHB(const TenseurHB& t) : Grandeur_Tenseur_modele(t) {}
  Grandeur_TenseurHB(const Grandeur_TenseurHB& a) : Grandeur_Tenseur_modele(a) {}
  explicit Grandeur_TenseurHB(std::istream& ent) : Grandeur_Tenseur_modele(ent) {}
  Grandeur_TenseurHB& operator=(const Grandeur_TenseurHB& a) { Affecte(a); return *this; }
  using Grandeur_Tenseur_modele::operator=;
  Grandeur_TenseurHB& operator+=(const Grandeur_TenseurHB& a);
  Grandeur_TenseurHB& operator-=(const Grandeur_TenseurHB& a);
  using Grandeur_Tenseur_modele::operator+=;
  using Grandeur_Tenseur_modele::operator-=;
  EnumTypeGrandeur Type_grandeurAssocie() const override { return TENSEURHB; }
  EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override { return PARTICULIER_TENSEURHB; }
  static const char* Nom() { return "Grandeur_TenseurHB"; }
};

extern template class Grandeur_Tenseur_modele<TenseurHH, Grandeur_TenseurHH>;
extern template class Grandeur_Tenseur_modele<TenseurBB, Grandeur_TenseurBB>;
extern template class Grandeur_Tenseur_modele<TenseurBH, Grandeur_TenseurBH>;
extern template class Grandeur_Tenseur_modele<TenseurHB, Grandeur_TenseurHB>;

// Keyword text: " Grandeur_TenseurHH= ", " ", the tensor text (and the like).
std::ostream& operator<<(std::ostream& sort, const Grandeur_TenseurHH& a);
std::istream& operator>>(std::istream& ent, Grandeur_TenseurHH& a);
std::ostream& operator<<(std::ostream& sort, const Grandeur_TenseurBB& a);
std::istream& operator>>(std::istream& ent, Grandeur_TenseurBB& a);
std::ostream& operator<<(std::ostream& sort, const Grandeur_TenseurBH& a);
std::istream& operator>>(std::istream& ent, Grandeur_TenseurBH& a);
std::ostream& operator<<(std::ostream& sort, const Grandeur_TenseurHB& a);
std::istream& operator>>(std::istream& ent, Grandeur_TenseurHB& a);

#endif
