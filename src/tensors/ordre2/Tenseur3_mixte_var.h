#ifndef TENSEUR3_MIXTE_VAR_H
#define TENSEUR3_MIXTE_VAR_H

// The body shared by the mixed three-dimensional tensors Tenseur3BH (A_i^j) and Tenseur3HB
// (A^i_j), code 3. Nine stored components in a block of listdouble9(), row by row (the
// first index is the row). Temporaries returned by reference are valid until the next
// LibereTenseur() or the next assignment of their variance. Var gives the types and the
// texts of one variance (Tenseur3_mixte_var_BH, Tenseur3_mixte_var_HB).

#include <iosfwd>
#include <list>
#include <string>

#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class ChangementIndex;
class Mat_pleine;
template <class T> class Tableau;
class Coordonnee;
class Tenseur2BH;
class Tenseur2HB;
class Tenseur3BH;
class Tenseur3HB;
class Tenseur_ns3BB;
class Tenseur_ns3HH;

struct Tenseur3_mixte_var_BH {
  using Tenseur = TenseurBH;       // the base: this variance
  using Soi = Tenseur3BH;
  using Maillons = LesMaillonsBH;
  using Transpose = TenseurHB;     // the transpose: the other mixed variance
  using Soi_transpose = Tenseur3HB;
  using Maillons_transpose = LesMaillonsHB;
  using Pur = TenseurBB;           // product by a tensor of the first index's variance
  using Pur_ns = Tenseur_ns3BB;
  using Maillons_pur = LesMaillonsBB;
  using Coord = CoordonneeB;       // the vector of the first index
  using Coord_duale = CoordonneeH;
  using Soi2 = Tenseur2BH;
  static constexpr const char* nom = "Tenseur3BH";
  static constexpr const char* nom_base = "TenseurBH";
  static constexpr const char* entete = "Tenseur3BH ";  // of the text form
  // Texts where the twins part.
  static constexpr const char* message_plus_egal = "Tenseur3BH::operator + ( etc..";
  static constexpr const char* fin_prod_tensoriel = "\n Tenseur3BH::Prod_tensoriel( etc..";
  static constexpr const char* fin_methode_inversion = "Tenseur3BH::Inverse() \n";
  static constexpr const char* fin_valpropre_mat = "\n Tenseur3BH::ValPropre(...  \n";
  static constexpr const char* fin_indice = "Tenseur3BH::OPERATOR() (int,int ) \n";
};

struct Tenseur3_mixte_var_HB {
  using Tenseur = TenseurHB;
  using Soi = Tenseur3HB;
  using Maillons = LesMaillonsHB;
  using Transpose = TenseurBH;
  using Soi_transpose = Tenseur3BH;
  using Maillons_transpose = LesMaillonsBH;
  using Pur = TenseurHH;
  using Pur_ns = Tenseur_ns3HH;
  using Maillons_pur = LesMaillonsHH;
  using Coord = CoordonneeH;
  using Coord_duale = CoordonneeB;
  using Soi2 = Tenseur2HB;
  static constexpr const char* nom = "Tenseur3HB";
  static constexpr const char* nom_base = "TenseurHB";
  static constexpr const char* entete = "Tenseur3HB ";
  static constexpr const char* message_plus_egal = "Tenseur3HB::operator += ( etc..";
  static constexpr const char* fin_prod_tensoriel = "";
  static constexpr const char* fin_methode_inversion = "";
  static constexpr const char* fin_valpropre_mat = "";
  static constexpr const char* fin_indice = "";
};

template <class Var>
class Tenseur3_mixte_var : public Var::Tenseur
{
  using TV = typename Var::Tenseur;
  using Soi = typename Var::Soi;

 public:
  using TV::Message;
  using TV::t;

  // Zero tensor. Inline, as the destructor: every temporary goes through them.
  Tenseur3_mixte_var() : bloc(NouveauBloc(listdouble9()))
  {
    dimension = 3;
    t = bloc->val;
  }
  // Every component x.
  explicit Tenseur3_mixte_var(double x);
  // Components row by row: 11, 12, 13, 21, 22, 23, 31, 32, 33.
  Tenseur3_mixte_var(double x11, double x12, double x13, double x21, double x22, double x23,
                     double x31, double x32, double x33);
  // From a tensor of code 3; another code stops the run.
  Tenseur3_mixte_var(const TV& B);
  // Copy, with a block of its own.
  Tenseur3_mixte_var(const Tenseur3_mixte_var& B);
  // Gives the block back.
  ~Tenseur3_mixte_var() override { RendBloc(listdouble9(), bloc); }
  // Assignment through the virtual operator= (so it frees the temporaries of the variance).
  Tenseur3_mixte_var& operator=(const Tenseur3_mixte_var& B);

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
  // A_i^j v_j (BH), A^i_j v^j (HB); v must have dimension 3.
  typename Var::Coord operator*(const typename Var::Coord& v) const override;
  // Codes 3 and -3: a Tenseur_ns3BB (BH), a Tenseur_ns3HH (HB).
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
  // The three eigenvalues of the component matrix, in decreasing order, to round-off of
  // the tensor's scale, multiple roots included (cubic of the scaled deviator, its most
  // isolated root polished, the two others from the 2x2 block left by it). cas: 0 all
  // equal (or spherical tensor), 1 distinct, 2 the first two equal, 3 the last two
  // equal, equality being judged relative to the largest component. Registers nothing.
  Coordonnee ValPropre(int& cas) const override;
  // The same, and the columns of mat (3 x 3, else the run stops) receive the unit
  // eigenvectors, column k for eigenvalue k; orthonormal for a symmetric component matrix.
  // A spherical tensor gives the identity and cas 0. When the ranks of A - lambda I
  // contradict cas, cas is -1 and mat and the returned eigenvalues are zero.
  Coordonnee ValPropre(int& cas, Mat_pleine& mat) const;
  // V(1..3): the eigenvectors of the eigenvalues valPropres (decreasing, else the run
  // stops) whose code is cas, both as ValPropre(cas) gave them. A spherical tensor with cas
  // other than 0 writes an error, sets cas to -1 and leaves three zero vectors; cas
  // becomes -1 as well when the ranks contradict it.
  void VecteursPropres(const Coordonnee& valPropres, int& cas, Tableau<Coordonnee>& V) const;
  // Codes 1, 2 (upper-left block) and 3 (assignment).
  void Affectation_trans_dimension(const TV& B, bool plusZero) override;
  // A tensor of the other mixed variance (Tenseur3HB for a Tenseur3BH, and back).
  typename Var::Transpose& Transpose() const override;
  void PermuteHautBas() override;
  double MaxiComposante() const override;
  double& Coor(int i, int j) override;
  double operator()(int i, int j) const override;
  void Lecture(std::istream& entree) override;
  void Ecriture(std::ostream& sort) const override;

  // 11, 22, 21, 12 from a 2D tensor; plusZero zeroes the other five.
  void Affectation_2D_a_3D(const typename Var::Soi2& B, bool plusZero);
  // First and second index of stored position n (1 to 9).
  static int idx_i(int n);
  static int idx_j(int n);
  // Stored position of (i, j).
  static int OdVect(int i, int j);
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex();

  // Temporary a (x) b, A(i,j) = a(i) b(j); both of dimension 3.
  static TV& Prod_tensoriel(const typename Var::Coord& a, const typename Var::Coord_duale& b);

 protected:
  using TV::dimension;

 private:
  // The class name followed by texte.
  static std::string Nom(const char* texte) { return std::string(Var::nom) + texte; }

  ListeReels<Reels9>::iterator bloc;  // the tensor's block in listdouble9()
};

extern template class Tenseur3_mixte_var<Tenseur3_mixte_var_BH>;
extern template class Tenseur3_mixte_var<Tenseur3_mixte_var_HB>;

#endif
