#ifndef TENSEUR_NS3_VAR_H
#define TENSEUR_NS3_VAR_H

// Body shared by the non-symmetric three-dimensional tensors Tenseur_ns3BB and
// Tenseur_ns3HH, code -3. Nine stored components in a block of listdouble9(), row by
// row. Every operation with another tensor of the same or the dual variance accepts codes
// 3 and -3. Temporaries returned by reference are valid until the next LibereTenseur()
// or the next assignment of their variance.
//
// V names the variance: the tensor's base, its own class and the dual one (Duale), the
// mixed tensors and their 3D classes, the vectors and the chains of temporaries. Below,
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
class Tenseur3BH;
class Tenseur3HB;

struct Tenseur_ns3_var_BB {
  using Tenseur = TenseurBB;        // the base
  using TenseurDual = TenseurHH;    // operand of && and of the product into a mixed tensor
  using MixteAvant = TenseurHB;     // first index changed: operand of the product into BB
  using MixteApres = TenseurBH;     // last index changed: result of the product by HH
  using Mixte3Apres = Tenseur3BH;  // its class
  using Vecteur = CoordonneeB;      // A * v
  using VecteurDual = CoordonneeH;  // v
  using Soi = Tenseur_ns3BB;
  using Duale = Tenseur_ns3HH;
  using Ns2 = Tenseur_ns2BB;
  using Maillons = LesMaillonsBB;
  using MaillonsDual = LesMaillonsHH;
  using MaillonsApres = LesMaillonsBH;
  static constexpr const char* nom = "Tenseur_ns3BB";
  static constexpr const char* entete = "Tenseur_ns3BB ";  // of the text form
  static constexpr const char* nom_base = "TenseurBB";
  // Stop of the conversion constructor from a code other than 3 or -3.
  [[noreturn]] static void ErreurConversion(const TenseurBB& moi);
};

struct Tenseur_ns3_var_HH {
  using Tenseur = TenseurHH;
  using TenseurDual = TenseurBB;
  using MixteAvant = TenseurBH;
  using MixteApres = TenseurHB;
  using Mixte3Apres = Tenseur3HB;
  using Vecteur = CoordonneeH;
  using VecteurDual = CoordonneeB;
  using Soi = Tenseur_ns3HH;
  using Duale = Tenseur_ns3BB;
  using Ns2 = Tenseur_ns2HH;
  using Maillons = LesMaillonsHH;
  using MaillonsDual = LesMaillonsBB;
  using MaillonsApres = LesMaillonsHB;
  static constexpr const char* nom = "Tenseur_ns3HH";
  static constexpr const char* entete = "Tenseur_ns3HH ";
  static constexpr const char* nom_base = "TenseurHH";
  [[noreturn]] static void ErreurConversion(const TenseurHH& moi);
};

template <class V>
class Tenseur_ns3_var : public V::Tenseur
{
  using Tenseur = typename V::Tenseur;
  using TenseurDual = typename V::TenseurDual;
  using Soi = typename V::Soi;

 public:
  // Zero tensor.
  Tenseur_ns3_var();
  // Every component x.
  explicit Tenseur_ns3_var(double x);
  // Components row by row: 11, 12, 13, 21, 22, 23, 31, 32, 33.
  Tenseur_ns3_var(double x11, double x12, double x13, double x21, double x22, double x23,
                  double x31, double x32, double x33);
  // From a tensor of code -3 (copy) or 3 (expanded); another code stops the run.
  Tenseur_ns3_var(const Tenseur& B);
  // Copy, with a block of its own.
  Tenseur_ns3_var(const Tenseur_ns3_var& B);
  // Gives the block back.
  ~Tenseur_ns3_var() override;
  // Assignment through the virtual operator= (so it frees the temporaries of this variance).
  Tenseur_ns3_var& operator=(const Tenseur_ns3_var& B);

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
  // A v (one index contracted); v must have dimension 3.
  typename V::Vecteur operator*(const typename V::VecteurDual& v) const override;
  // Code 3 only: a tensor of this class.
  Tenseur& operator*(const typename V::MixteAvant& B) const override;
  // A 3D mixed tensor (Mixte3Apres).
  typename V::MixteApres& operator*(const TenseurDual& B) const override;
  double operator&&(const TenseurDual& B) const override;
  bool operator==(const Tenseur& B) const override;
  bool operator!=(const Tenseur& B) const override;
  double Det() const override;
  // A tensor of the dual class.
  TenseurDual& Inverse() const override;
  // Codes 1, 2, -2 (upper-left block), 3 and -3 (assignment).
  void Affectation_trans_dimension(const Tenseur& B, bool plusZero) override;
  Tenseur& Transpose() const override;
  double MaxiComposante() const override;
  double& Coor(int i, int j) override;
  double operator()(int i, int j) const override;
  void Lecture(std::istream& entree) override;
  void Ecriture(std::ostream& sort) const override;

  // 11, 22, 21, 12 from a 2D tensor; plusZero zeroes 13, 23, 31, 32, 33.
  void Affectation_2D_a_3D(const typename V::Ns2& B, bool plusZero);
  // First and second index of stored position n (1 to 9).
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
  static std::istream& LitFlux(std::istream& entree, Tenseur_ns3_var& A);

 private:
  template <class W> friend class Tenseur_ns3_var;  // the dual's Inverse works in this block
  // Nine components of an argument of code 3 or -3, row by row.
  template <class T> static void Lire(const T& B, double* m);

  ListeReels<Reels9>::iterator bloc;  // the tensor's block in listdouble9()
};

extern template class Tenseur_ns3_var<Tenseur_ns3_var_BB>;
extern template class Tenseur_ns3_var<Tenseur_ns3_var_HH>;

#endif
