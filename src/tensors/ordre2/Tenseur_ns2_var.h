#ifndef TENSEUR_NS2_VAR_H
#define TENSEUR_NS2_VAR_H

// Body shared by the non-symmetric two-dimensional tensors Tenseur_ns2BB and
// Tenseur_ns2HH, code -2. Four stored components in a block of listdouble4(), order 11,
// 22, 21, 12. Sums, differences and products with a mixed tensor return a symmetric
// tensor (Tenseur2BB, Tenseur2HH) when the result is symmetric within 1e-10 of its
// largest component. Temporaries returned by reference are valid until the next
// LibereTenseur() or the next assignment of their variance.
//
// V names the variance: the tensor's base, its own class and the dual one (Duale), the
// mixed tensors and their 2D classes, the vectors and the chains of temporaries. Below,
// "this variance" is V::Tenseur (BB or HH) and "the dual" V::TenseurDual (HH or BB).

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class ChangementIndex;
class Tenseur_ns2BB;
class Tenseur_ns2HH;
class Tenseur_ns3BB;
class Tenseur_ns3HH;
class Tenseur2BB;
class Tenseur2HH;
class Tenseur2BH;
class Tenseur2HB;

struct Tenseur_ns2_var_BB {
  using Tenseur = TenseurBB;        // the base
  using TenseurDual = TenseurHH;    // operand of && and of the product into a mixed tensor
  using MixteAvant = TenseurHB;     // first index changed: operand of the product into BB
  using MixteApres = TenseurBH;     // last index changed: result of the product by HH
  using Mixte2Apres = Tenseur2BH;  // its class
  using Vecteur = CoordonneeB;      // A * v
  using VecteurDual = CoordonneeH;  // v
  using Soi = Tenseur_ns2BB;
  using Sym = Tenseur2BB;           // a symmetric result
  using Duale = Tenseur_ns2HH;
  using Ns3 = Tenseur_ns3BB;
  using Maillons = LesMaillonsBB;
  using MaillonsDual = LesMaillonsHH;
  using MaillonsApres = LesMaillonsBH;
  static constexpr const char* nom = "Tenseur_ns2BB";
  static constexpr const char* entete = "Tenseur_ns2BB ";  // of the text form
  static constexpr const char* nom_base = "TenseurBB";
};

struct Tenseur_ns2_var_HH {
  using Tenseur = TenseurHH;
  using TenseurDual = TenseurBB;
  using MixteAvant = TenseurBH;
  using MixteApres = TenseurHB;
  using Mixte2Apres = Tenseur2HB;
  using Vecteur = CoordonneeH;
  using VecteurDual = CoordonneeB;
  using Soi = Tenseur_ns2HH;
  using Sym = Tenseur2HH;
  using Duale = Tenseur_ns2BB;
  using Ns3 = Tenseur_ns3HH;
  using Maillons = LesMaillonsHH;
  using MaillonsDual = LesMaillonsBB;
  using MaillonsApres = LesMaillonsHB;
  static constexpr const char* nom = "Tenseur_ns2HH";
  static constexpr const char* entete = "Tenseur_ns2HH ";
  static constexpr const char* nom_base = "TenseurHH";
};

template <class V>
class Tenseur_ns2_var : public V::Tenseur
{
  using Tenseur = typename V::Tenseur;
  using TenseurDual = typename V::TenseurDual;
  using Soi = typename V::Soi;

 public:
  // Zero tensor.
  Tenseur_ns2_var();
  // Every component x.
  explicit Tenseur_ns2_var(double x);
  // Components in storage order 11, 22, 21, 12.
  Tenseur_ns2_var(double x11, double x22, double x21, double x12);
  // From a tensor of code -2 (copy) or 2 (21 = 12); another code stops the run.
  Tenseur_ns2_var(const Tenseur& B);
  // Copy, with a block of its own.
  Tenseur_ns2_var(const Tenseur_ns2_var& B);
  // Gives the block back.
  ~Tenseur_ns2_var() override;
  // Assignment through the virtual operator= (so it frees the temporaries of this variance).
  Tenseur_ns2_var& operator=(const Tenseur_ns2_var& B);

  void Inita(double x) override;
  Tenseur& operator+(const Tenseur& B) const override;
  void operator+=(const Tenseur& B) override;
  Tenseur& operator-() const override;
  Tenseur& operator-(const Tenseur& B) const override;
  void operator-=(const Tenseur& B) override;
  Tenseur& operator=(const Tenseur& B) override;
  Tenseur& operator*(const double& x) const override;
  void operator*=(const double& x) override;
  Tenseur& operator/(const double& x) const override;
  void operator/=(const double& x) override;
  // A v (one index contracted); v must have dimension 2.
  typename V::Vecteur operator*(const typename V::VecteurDual& v) const override;
  // Code 2 only.
  Tenseur& operator*(const typename V::MixteAvant& B) const override;
  // A 2D mixed tensor (Mixte2Apres).
  typename V::MixteApres& operator*(const TenseurDual& B) const override;
  double operator&&(const TenseurDual& B) const override;
  bool operator==(const Tenseur& B) const override;
  bool operator!=(const Tenseur& B) const override;
  double Det() const override;
  // A tensor of the dual class.
  TenseurDual& Inverse() const override;
  // Codes 1, 2, -2, 3, -3.
  void Affectation_trans_dimension(const Tenseur& B, bool plusZero) override;
  Tenseur& Transpose() const override;
  double MaxiComposante() const override;
  double& Coor(int i, int j) override;
  double operator()(int i, int j) const override;
  void Lecture(std::istream& entree) override;
  void Ecriture(std::ostream& sort) const override;

  // 11, 22, 21, 12 of a 3D tensor.
  void Affectation_3D_a_2D(const typename V::Ns3& B);
  // First and second index of stored position n (1 to 4).
  static int idx_i(int n);
  static int idx_j(int n);
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex();

 protected:
  // A temporary of class R, registered in the chain M, holding the same component
  // values: the body of Monte2Indices, MontePremierIndice, MonteDernierIndice (BB) and
  // of Baisse2Indices, BaissePremierIndice, BaisseDernierIndice (HH).
  template <class R, class M> R& Copie() const;
  // Body of operator>>: the code is checked, then the text is read.
  static std::istream& LitFlux(std::istream& entree, Tenseur_ns2_var& A);

 private:
  template <class W> friend class Tenseur_ns2_var;  // the dual's Inverse works in this block
  // Registers r, or a symmetric copy of it when r is symmetric; returns the result.
  static Tenseur& Resultat(Soi* r);
  // Component 12 of a 2D argument (11, 22, 21 are its first three slots), read through
  // its operator(), so that symmetric and non-symmetric arguments share the same code.
  static double Composante12(const Tenseur& B) { return B(1, 2); }
  // Slot of (i, j) in the order 11, 22, 21, 12; an index outside 1..2 stops the run.
  static int Position(int i, int j);

  ListeReels<Reels4>::iterator bloc;  // the tensor's block in listdouble4()
};

extern template class Tenseur_ns2_var<Tenseur_ns2_var_BB>;
extern template class Tenseur_ns2_var<Tenseur_ns2_var_HH>;

#endif
