#ifndef GRANDEUR_SCALAIRE_H
#define GRANDEUR_SCALAIRE_H

// Scalar values of typed quantities: a real, an integer, a real with a name and an
// index (the value of a relay of another named quantity), and an extended degree of
// freedom with its value and a reference name. Reals are written at
// ParaGlob::NbdigdoCA() digits in the text forms (the precision stays set).

#include <iosfwd>
#include <string>

#include "enums/Ddl_etendu.h"
#include "quantities/TypeQuelconque.h"

// One real.
class Grandeur_scalaire_double : public TypeQuelconque::Grandeur
{
 public:
  // Value 0.
  Grandeur_scalaire_double() : val(0.) {}
  explicit Grandeur_scalaire_double(const double& x) : val(x) {}
  Grandeur_scalaire_double(const Grandeur_scalaire_double& a) : TypeQuelconque::Grandeur(), val(a.val) {}
  // Reads the creation text: "d=" and the value; another word stops the run.
  explicit Grandeur_scalaire_double(std::istream& ent);

  Grandeur_scalaire_double& operator=(const Grandeur_scalaire_double& a);
  Grandeur_scalaire_double& operator=(const double& x);
  // The value, for update in place; valid as long as the object.
  double* ConteneurDouble() { return &val; }

  TypeQuelconque::Grandeur* New_idem_grandeur() const override;
  TypeQuelconque::Grandeur& operator=(const TypeQuelconque::Grandeur& a) override;
  void Affectation_numerique(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator+=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator-=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator*=(double x) override;
  TypeQuelconque::Grandeur& operator/=(double x) override;
  // The value for n = 1, else 0.
  double GrandeurNumOrdre(int n) const override { return n == 1 ? val : 0.; }
  // n = 1 sets the value; any other n sets it to 0.
  void Change_GrandeurNumOrdre(int n, const double& x) override { val = (n == 1) ? x : 0.; }
  int NbMaxiNumeroOrdre() const override { return 1; }
  void Grandeur_brut(std::ostream& sort, int nbcar) const override;
  EnumTypeGrandeur Type_grandeurAssocie() const override { return SCALAIRE; }
  EnumType2Niveau Type_structure_grandeurAssocie() const override { return TYPE_SIMPLE; }
  EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override { return PARTICULIER_SCALAIRE_DOUBLE; }
  void Change_repere(const Mat_pleine&, const Mat_pleine&) override {}
  // Value text: the bare number.
  void Lecture_grandeur(std::istream& ent) override;
  void Ecriture_grandeur(std::ostream& sort) const override;
  void InitParDefaut() override { val = 0.; }
  // Creation text, the same as the keyword text.
  void EcriturePourLectureAvecCreation(std::ostream& sort) const;

  // Keyword text: " d= " and the value.
  friend std::ostream& operator<<(std::ostream& sort, const Grandeur_scalaire_double& a);
  friend std::istream& operator>>(std::istream& ent, Grandeur_scalaire_double& a);

 private:
  double val;  // the value
};

// One integer.
class Grandeur_scalaire_entier : public TypeQuelconque::Grandeur
{
 public:
  // Value 0.
  Grandeur_scalaire_entier() : val(0) {}
  // x truncated toward zero.
  explicit Grandeur_scalaire_entier(const double& x) : val(static_cast<int>(x)) {}
  Grandeur_scalaire_entier(const Grandeur_scalaire_entier& a) : TypeQuelconque::Grandeur(), val(a.val) {}
  // Reads the creation text: "d=" and the integer; another word stops the run.
  explicit Grandeur_scalaire_entier(std::istream& ent);

  Grandeur_scalaire_entier& operator=(const Grandeur_scalaire_entier& a);
  // x truncated toward zero.
  Grandeur_scalaire_entier& operator=(const double& x);
  // The value, for update in place; valid as long as the object.
  int* ConteneurEntier() { return &val; }

  TypeQuelconque::Grandeur* New_idem_grandeur() const override;
  TypeQuelconque::Grandeur& operator=(const TypeQuelconque::Grandeur& a) override;
  void Affectation_numerique(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator+=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator-=(const TypeQuelconque::Grandeur& a) override;
  // Computed in double and truncated.
  TypeQuelconque::Grandeur& operator*=(double x) override;
  TypeQuelconque::Grandeur& operator/=(double x) override;
  double GrandeurNumOrdre(int n) const override { return n == 1 ? static_cast<double>(val) : 0.; }
  void Change_GrandeurNumOrdre(int n, const double& x) override { val = (n == 1) ? static_cast<int>(x) : 0; }
  int NbMaxiNumeroOrdre() const override { return 1; }
  void Grandeur_brut(std::ostream& sort, int nbcar) const override;
  EnumTypeGrandeur Type_grandeurAssocie() const override { return SCALAIRE; }
  EnumType2Niveau Type_structure_grandeurAssocie() const override { return TYPE_SIMPLE; }
  EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override { return PARTICULIER_SCALAIRE_ENTIER; }
  void Change_repere(const Mat_pleine&, const Mat_pleine&) override {}
  void Lecture_grandeur(std::istream& ent) override;
  void Ecriture_grandeur(std::ostream& sort) const override;
  void InitParDefaut() override { val = 0; }
  void EcriturePourLectureAvecCreation(std::ostream& sort) const;

  friend std::ostream& operator<<(std::ostream& sort, const Grandeur_scalaire_entier& a);
  friend std::istream& operator>>(std::istream& ent, Grandeur_scalaire_entier& a);

 private:
  int val;  // the value
};

// A real with the name of another quantity and an index: the value of a relay, which
// designates one component of the named quantity.
class Grandeur_Double_Nommer_indicer : public TypeQuelconque::Grandeur
{
 public:
  // Empty name, value 0, index 1.
  Grandeur_Double_Nommer_indicer() : nom_ref(), val(0.), indice_const(1) {}
  Grandeur_Double_Nommer_indicer(const std::string& nom, const double& x, int indice)
      : nom_ref(nom), val(x), indice_const(indice)
  {
  }
  Grandeur_Double_Nommer_indicer(const Grandeur_Double_Nommer_indicer& a)
      : TypeQuelconque::Grandeur(), nom_ref(a.nom_ref), val(a.val), indice_const(a.indice_const)
  {
  }
  // Reads the creation text; a wrong keyword stops the run.
  explicit Grandeur_Double_Nommer_indicer(std::istream& ent);

  Grandeur_Double_Nommer_indicer& operator=(const Grandeur_Double_Nommer_indicer& a);
  // The value, for update in place; valid as long as the object.
  double* ConteneurDouble() { return &val; }
  // The index of the designated component.
  int Indice_const() const { return indice_const; }

  TypeQuelconque::Grandeur* New_idem_grandeur() const override;
  TypeQuelconque::Grandeur& operator=(const TypeQuelconque::Grandeur& a) override;
  // The value only: name and index stay.
  void Affectation_numerique(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator+=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator-=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator*=(double x) override;
  TypeQuelconque::Grandeur& operator/=(double x) override;
  // The name of the designated quantity.
  const std::string* Nom_ref() const override { return &nom_ref; }
  double GrandeurNumOrdre(int n) const override { return n == 1 ? val : 0.; }
  void Change_GrandeurNumOrdre(int n, const double& x) override { val = (n == 1) ? x : 0.; }
  int NbMaxiNumeroOrdre() const override { return 1; }
  void Grandeur_brut(std::ostream& sort, int nbcar) const override;
  EnumTypeGrandeur Type_grandeurAssocie() const override { return SCALAIRE; }
  EnumType2Niveau Type_structure_grandeurAssocie() const override { return TYPE_SIMPLE; }
  EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override
  {
    return PARTICULIER_SCALAIRE_DOUBLE_NOMMER_INDICER;
  }
  void Change_repere(const Mat_pleine&, const Mat_pleine&) override {}
  // Value text: name, value, index.
  void Lecture_grandeur(std::istream& ent) override;
  void Ecriture_grandeur(std::ostream& sort) const override;
  void InitParDefaut() override { val = 0.; }
  void EcriturePourLectureAvecCreation(std::ostream& sort) const;

  friend std::ostream& operator<<(std::ostream& sort, const Grandeur_Double_Nommer_indicer& a);
  friend std::istream& operator>>(std::istream& ent, Grandeur_Double_Nommer_indicer& a);

 private:
  std::string nom_ref;  // name of the designated quantity
  double val;           // the value
  int indice_const;     // index of the designated component
};

// An extended degree of freedom with its value, and a reference name.
class Grandeur_Ddl_etendu : public TypeQuelconque::Grandeur
{
 public:
  // Default Ddl_etendu, empty name.
  Grandeur_Ddl_etendu() : ddl(), nom_ref() {}
  Grandeur_Ddl_etendu(const Ddl_etendu& d, const std::string& nom) : ddl(d), nom_ref(nom) {}
  Grandeur_Ddl_etendu(const Grandeur_Ddl_etendu& a) : TypeQuelconque::Grandeur(), ddl(a.ddl), nom_ref(a.nom_ref) {}
  // Reads the creation text; a wrong keyword stops the run.
  explicit Grandeur_Ddl_etendu(std::istream& ent);

  Grandeur_Ddl_etendu& operator=(const Grandeur_Ddl_etendu& a);
  // The degree of freedom, for update in place; valid as long as the object.
  Ddl_etendu& ConteneurDdl_etendu() { return ddl; }

  TypeQuelconque::Grandeur* New_idem_grandeur() const override;
  // The whole Ddl_etendu and the reference name.
  TypeQuelconque::Grandeur& operator=(const TypeQuelconque::Grandeur& a) override;
  // The value only.
  void Affectation_numerique(const TypeQuelconque::Grandeur& a) override;
  // The identifiers must be equal (else the run stops in Ddl_etendu).
  TypeQuelconque::Grandeur& operator+=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator-=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator*=(double x) override;
  TypeQuelconque::Grandeur& operator/=(double x) override;
  // The reference name.
  const std::string* Nom_ref() const override { return &nom_ref; }
  double GrandeurNumOrdre(int n) const override { return n == 1 ? ddl.ConstValeur() : 0.; }
  void Change_GrandeurNumOrdre(int n, const double& x) override { ddl.Valeur() = (n == 1) ? x : 0.; }
  int NbMaxiNumeroOrdre() const override { return 1; }
  // No field width.
  void Grandeur_brut(std::ostream& sort, int nbcar) const override;
  EnumTypeGrandeur Type_grandeurAssocie() const override { return SCALAIRE_DOUBLE; }
  EnumType2Niveau Type_structure_grandeurAssocie() const override { return TYPE_SIMPLE; }
  EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override { return PARTICULIER_DDL_ETENDU; }
  void Change_repere(const Mat_pleine&, const Mat_pleine&) override {}
  // Value text: reference name, Ddl_etendu text.
  void Lecture_grandeur(std::istream& ent) override;
  void Ecriture_grandeur(std::ostream& sort) const override;
  void InitParDefaut() override { ddl.Valeur() = 0.; }
  // Creation text, the same as the keyword text.
  void EcriturePourLectureAvecCreation(std::ostream& sort) const;

  friend std::ostream& operator<<(std::ostream& sort, const Grandeur_Ddl_etendu& a);
  friend std::istream& operator>>(std::istream& ent, Grandeur_Ddl_etendu& a);

 private:
  Ddl_etendu ddl;       // identifier and value
  std::string nom_ref;  // reference name
};

#endif
