#ifndef TENSEUR2_MIXTE_VAR_H
#define TENSEUR2_MIXTE_VAR_H

// The body shared by the mixed two-dimensional tensors Tenseur2BH (A_i^j) and Tenseur2HB
// (A^i_j), code 2. Four stored components in a block of listdouble4(), order 11, 22, 21,
// 12 (the first index is the row). Temporaries returned by reference are valid until the
// next LibereTenseur() or the next assignment of their variance. Var gives the types and
// the texts of one variance (Tenseur2_mixte_var_BH, Tenseur2_mixte_var_HB).

#include <iosfwd>
#include <list>
#include <string>

#include "containers/Tableau.h"
#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class ChangementIndex;
class Coordonnee;
class Mat_pleine;
class Tenseur2BH;
class Tenseur2HB;
class Tenseur3BH;
class Tenseur3HB;
class Tenseur_ns2BB;
class Tenseur_ns2HH;

struct Tenseur2_mixte_var_BH {
  using Tenseur = TenseurBH;       // the base: this variance
  using Soi = Tenseur2BH;
  using Maillons = LesMaillonsBH;
  using Transpose = TenseurHB;     // the transpose: the other mixed variance
  using Soi_transpose = Tenseur2HB;
  using Maillons_transpose = LesMaillonsHB;
  using Pur = TenseurBB;           // product by a tensor of the first index's variance
  using Pur_ns = Tenseur_ns2BB;
  using Maillons_pur = LesMaillonsBB;
  using Coord = CoordonneeB;       // the vector of the first index
  using Coord_duale = CoordonneeH;
  using Soi3 = Tenseur3BH;
  static constexpr const char* nom = "Tenseur2BH";
  static constexpr const char* nom_base = "TenseurBH";
  static constexpr const char* nom_transpose = "Tenseur2HB";
  static constexpr const char* entete = "Tenseur2BH ";  // of the text form
  // Texts where the twins part.
  static constexpr const char* message_moins = "Tenseur2BH::operator + ( etc..";
  static constexpr const char* nom_indice = "TenseurBH";
  static constexpr const char* fin_valpropre = "\n Coordonnee Tenseur2BH::ValPropre()";
  static constexpr const char* fin_valpropre_mat = "\n Coordonnee Tenseur2BH::ValPropre( Mat_pleine& mat)";
  static constexpr const char* vecteurs_nuls_5 =
      "\n attention, construction des vecteurs propres impossible  car valeurs propres nulles"
      "\n on annulle les vecteurs propres ";
  static constexpr const char* vecteurs_nuls_4 =
      "\n attention, construction des vecteurs propres impossible  car valeurs propres nulles"
      "\n on met des vecteurs par defaut ";
  static constexpr const char* texte_vpropre = "(\nVpropre * val1)= ";
};

struct Tenseur2_mixte_var_HB {
  using Tenseur = TenseurHB;
  using Soi = Tenseur2HB;
  using Maillons = LesMaillonsHB;
  using Transpose = TenseurBH;
  using Soi_transpose = Tenseur2BH;
  using Maillons_transpose = LesMaillonsBH;
  using Pur = TenseurHH;
  using Pur_ns = Tenseur_ns2HH;
  using Maillons_pur = LesMaillonsHH;
  using Coord = CoordonneeH;
  using Coord_duale = CoordonneeB;
  using Soi3 = Tenseur3HB;
  static constexpr const char* nom = "Tenseur2HB";
  static constexpr const char* nom_base = "TenseurHB";
  static constexpr const char* nom_transpose = "Tenseur2BH";
  static constexpr const char* entete = "Tenseur2HB ";
  static constexpr const char* message_moins = "Tenseur2HB::operator - ( etc..";
  static constexpr const char* nom_indice = "TenseurHH";
  static constexpr const char* fin_valpropre = "\n Coordonnee Tenseur2HB::ValPropre()";
  static constexpr const char* fin_valpropre_mat = "\n Coordonnee Tenseur2HB::ValPropre( Mat_pleine& mat)";
  static constexpr const char* vecteurs_nuls_5 =
      "\n attention, construction des vecteurs propres impossible car valeurs propres nulles"
      "\n on met des vecteurs par defaut ";
  static constexpr const char* vecteurs_nuls_4 = "";
  static constexpr const char* texte_vpropre = "\n(Vpropre * val1)= ";
};

template <class Var>
class Tenseur2_mixte_var : public Var::Tenseur
{
  using TV = typename Var::Tenseur;
  using Soi = typename Var::Soi;

 public:
  using TV::Message;
  using TV::alg_zero;
  using TV::t;

  // Zero tensor. Inline, as the destructor: every temporary goes through them.
  Tenseur2_mixte_var() : bloc(NouveauBloc(listdouble4()))
  {
    dimension = 2;
    t = bloc->val;
  }
  // Every component x.
  explicit Tenseur2_mixte_var(double x);
  // Components in storage order 11, 22, 21, 12.
  Tenseur2_mixte_var(double x11, double x22, double x21, double x12);
  // From a tensor of code 2; another code stops the run.
  Tenseur2_mixte_var(const TV& B);
  // Copy, with a block of its own.
  Tenseur2_mixte_var(const Tenseur2_mixte_var& B);
  // Gives the block back.
  ~Tenseur2_mixte_var() override { RendBloc(listdouble4(), bloc); }
  // Assignment through the virtual operator= (so it frees the temporaries of the variance).
  Tenseur2_mixte_var& operator=(const Tenseur2_mixte_var& B);

  void Inita(double x) override;
  TV& operator+(const TV& B) const override;
  void operator+=(const TV& B) override;
  TV& operator-(const TV& B) const override;
  TV& operator-() const override;
  void operator-=(const TV& B) override;
  TV& operator=(const TV& B) override;
  TV& operator*(const double& x) const override;
  void operator*=(const double& x) override;
  TV& operator/(const double& x) const override;
  void operator/=(const double& x) override;
  // A_i^j v_j (BH), A^i_j v^j (HB); v must have dimension 2.
  typename Var::Coord operator*(const typename Var::Coord& v) const override;
  // Codes 2 and -2: always a Tenseur_ns2BB (BH), a Tenseur_ns2HH (HB).
  typename Var::Pur& operator*(const typename Var::Pur& B) const override;
  // A tensor of this class.
  TV& operator*(const TV& B) const override;
  double operator&&(const TV& B) const override;
  bool operator==(const TV& B) const override;
  bool operator!=(const TV& B) const override;
  // A tensor of this class, by CRAMER or LU_EQUILIBRE.
  TV& Inverse() const override;
  double Trace() const override;
  double II() const override;
  double III() const override;
  double Det() const override;
  // The two eigenvalues of the component matrix, l1 >= l2; cas: 0 double (spherical
  // tensor, or roots equal within difftrespetit), 1 distinct, -1 complex roots (a
  // warning is written and the run goes on).
  Coordonnee ValPropre(int& cas) const override;
  // The same, and the columns of mat (2 x 2) receive V1, the unit eigenvector of l1,
  // and V2 = V1 turned by a quarter turn. cas is always set.
  Coordonnee ValPropre(int& cas, Mat_pleine& mat) const;
  // Eigenvectors V1, V2 for the eigenvalues valPropres (only the first is read) and
  // their code cas; cas becomes -1 when they cannot be built.
  void VecteursPropres(const Coordonnee& valPropres, int& cas, Tableau<Coordonnee>& V) const;
  // Codes 1, 2 (assignment) and 3 (upper-left block).
  void Affectation_trans_dimension(const TV& B, bool plusZero) override;
  // A tensor of the other mixed variance (Tenseur2HB for a Tenseur2BH, and back).
  typename Var::Transpose& Transpose() const override;
  void PermuteHautBas() override;
  double MaxiComposante() const override;
  double& Coor(int i, int j) override;
  double operator()(int i, int j) const override;
  void Lecture(std::istream& entree) override;
  void Ecriture(std::ostream& sort) const override;

  // The upper-left block of a 3D tensor.
  void Affectation_3D_a_2D(const typename Var::Soi3& B);
  // First and second index of stored position n (1 to 4).
  static int idx_i(int n);
  static int idx_j(int n);
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex();

  // Temporary a (x) b, A(i,j) = a(i) b(j); both of dimension 2.
  static TV& Prod_tensoriel(const typename Var::Coord& a, const typename Var::Coord_duale& b);

 protected:
  using TV::dimension;

 private:
  // The class name followed by texte.
  static std::string Nom(const char* texte) { return std::string(Var::nom) + texte; }
  // Eigenvalues into l (sorted, l1 >= l2) and the root count nb of the characteristic
  // equation; true for a spherical tensor (l1 = l2 = trace / 2, nb not set). fin names
  // the caller in the warning of complex roots.
  bool CalculValPropres(Coordonnee& l, int& nb, const char* fin) const;
  // Unit vector that the larger row of M - l1 I annuls; false when that row's norm r
  // is below 1e-12.
  bool VecteurPropre1(double l1, double& v1, double& v2, double& r) const;

  ListeReels<Reels4>::iterator bloc;  // the tensor's block in listdouble4()
};

extern template class Tenseur2_mixte_var<Tenseur2_mixte_var_BH>;
extern template class Tenseur2_mixte_var<Tenseur2_mixte_var_HB>;

#endif
