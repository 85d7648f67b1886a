#ifndef VECTEUR_H
#define VECTEUR_H

// Dense vector of reals of any size, components numbered from 1.
//
// A vector owns its block, or is a view on reals owned elsewhere (a matrix row, a slice
// of a larger block): a view never frees, resizes or reallocates them, and the viewed
// storage must outlive it. The owning flag is set at construction and never changes.
// Loops over the components run on the raw block; only operator() tests its index.
// Every refusal prints its message on standard output and stops through Sortie(1).

#include <iosfwd>
#include <string>

template <class T> class MV_Vector;
class Coordonnee;
class CoordonneeB;
class CoordonneeH;

class Vecteur
{
 public:
  // Empty owning vector.
  Vecteur();
  // Owning, n components set to 0 (n < 0 stops).
  explicit Vecteur(int n);
  // Owning, n components set to val.
  Vecteur(int n, double val);
  // Owning, n components copied from the n reals at vec.
  Vecteur(int n, const double* vec);
  // View on the n reals at vec (never owning, whatever memoi); nothing is copied.
  Vecteur(int n, double* vec, bool memoi);
  // Owning copy of a kit vector.
  explicit Vecteur(const MV_Vector<double>& mv);
  // Owning source: deep copy; view source: another view on the same storage.
  Vecteur(const Vecteur& a);
  // Takes over a's storage (owning or view); a is left empty and owning.
  Vecteur(Vecteur&& a) noexcept;
  // Frees the block of an owning vector; a view frees nothing.
  ~Vecteur();

  // Storage
  // Resizes an owning vector keeping the first min(old, n) components, new ones 0;
  // n = 0 frees the block. A view of another size, or n < 0, stops.
  void Change_taille(int n);
  // Same size: every component set to val. Otherwise resizes as above and fills with val.
  void Change_taille(int n, const double& val);
  // Frees the block of an owning vector (size 0 afterwards); a view stops.
  void Libere();
  // Copies the components; a different size reallocates an owning vector (a view of
  // another size stops, even an empty one).
  Vecteur& operator=(const Vecteur& a);
  Vecteur& operator=(const MV_Vector<double>& mv);
  // Number of components.
  int Taille() const { return taille; }
  // Address of component 1 (null when empty); valid until the next change of size.
  double* Pointeur_vect() const { return v; }
  // The vector itself (generic code treats Vecteur like the other vector types).
  Vecteur& Vect() { return *this; }
  const Vecteur& Vect() const { return *this; }

  // Component i, 1 <= i <= Taille(), else stop.
  double& operator()(int i)
  {
    if (HorsBornes(i)) ComposanteInexistante();
    return v[i - 1];
  }
  double operator()(int i) const
  {
    if (HorsBornes(i)) ComposanteInexistante();
    return v[i - 1];
  }

  // Arithmetic; sizes must match where two vectors meet.
  Vecteur operator+(const Vecteur& a) const;
  Vecteur operator-(const Vecteur& a) const;
  Vecteur operator-() const;
  void operator+=(const Vecteur& a);
  void operator-=(const Vecteur& a);
  // Dot product, summed from the first component.
  double Prod_scal(const Vecteur& a) const;
  double operator*(const Vecteur& a) const { return Prod_scal(a); }
  // New vector times val; an empty vector stops.
  Vecteur operator*(double val) const;
  // In place times val, no check.
  void operator*=(double val);
  // Division by val; an empty vector or val exactly 0 stops.
  Vecteur operator/(double val) const;
  void operator/=(double val);
  // Equal sizes and every component equal (a NaN never is).
  bool operator==(const Vecteur& a) const;
  bool operator!=(const Vecteur& a) const { return !(*this == a); }
  // P(i) = this(i) * A(i); P takes this size first (Change_taille) when it differs.
  void Prod_ii(const Vecteur& A, Vecteur& P) const;

  // Reductions and fills
  // Euclidean norm.
  double Norme() const;
  double operator!() const { return Norme(); }
  // Divides by the norm in place (a zero vector stops); returns this vector.
  Vecteur& Normer();
  // Largest |v(i)| (0 for an empty vector).
  double Max_val_abs() const;
  // The same, with in i the index of the first component reaching it (0 when empty).
  double Max_val_abs(int& i) const;
  // Signed value of the first component of largest magnitude (0 when empty).
  double Max_val_abs_signe() const;
  double Max_val_abs_signe(int& i) const;
  // Sum, sum of absolute values, mean (0 for an empty vector).
  double Somme() const;
  double SommeAbs() const;
  double Moyenne() const;
  // Every component to 0, to x.
  void Zero();
  void Inita(double x);

  // (minimum, maximum, mean of the absolute values) over all components; (0, 0, 0) for
  // an empty vector. With affiche, the three are also printed.
  Coordonnee MinMaxMoy(bool affiche) const;

  // Slices
  // this(i) = vec(indice - 1 + i), i = 1..Taille().
  void Egale_une_partie_de(const Vecteur& vec, int indice);
  // this(indice - 1 + i) = vec(i), i = 1..vec.Taille().
  void Une_partie_egale(int indice, const Vecteur& vec);

  // Conversions to points of dimension Taille() (0 gives an empty point; beyond 3 the
  // point's constructor stops).
  Coordonnee Coordo() const;
  CoordonneeH CoordoH() const;
  CoordonneeB CoordoB() const;

  // Kit vectors
  // New heap kit vector viewing this block (owned by the caller, who deletes the kit
  // vector, never the block); valid while this vector keeps its block.
  MV_Vector<double>* Nouveau_MV_Vector_double();
  const MV_Vector<double>* Nouveau_MV_Vector_double_const() const;
  // The same view returned by value.
  MV_Vector<double> MV_vecteur_double();
  const MV_Vector<double> MV_vecteur_double() const;

  // Text forms
  // "Vecteur  taille= " n " " then each component with NbdigdoCA() digits and " ".
  void Ecrit(std::ostream& s) const;
  // Reads that form ("Vecteur" else stop); resizes when the size read differs; a size
  // that cannot be read or is negative, a missing component or one that is not wholly a
  // finite real is a read error. The components are read before the vector is sized.
  void Lecture(std::istream& s);
  // Prints every component on standard output.
  void Affiche() const;
  // Prints components first, first+pas, ... up to last, width and precision nd (a step
  // below 1 is taken as 1).
  void Affiche(int first, int last, int pas, int nd) const;
  // Console dialogue under the title: whether to display, and which components. First
  // and last are clamped to 1..Taille(); a step below 1 or digits outside 1..17 give the
  // defaults (1, Taille(), 1, 14). Ends at the end of the console input.
  void Affichage_ecran(const std::string& titre) const;

 private:
  int taille = 0;          // number of components
  double* v = nullptr;     // first component; owned when memoire
  bool memoire = true;     // true: this vector owns v

  void Alloue(int n);      // new owned block of n zeros (no check of n)
  // i < 1 or i > taille, in one unsigned test (taille is never negative).
  bool HorsBornes(int i) const { return static_cast<unsigned>(i) - 1u >= static_cast<unsigned>(taille); }
  // Cold path of operator(): prints its message and stops.
  [[noreturn]] static void ComposanteInexistante();
};

// val * vector.
Vecteur operator*(double val, const Vecteur& a);
std::ostream& operator<<(std::ostream& s, const Vecteur& a);
std::istream& operator>>(std::istream& s, Vecteur& a);

#endif
