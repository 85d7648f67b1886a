#ifndef COORDONNEE_H
#define COORDONNEE_H

// Point, vector or direction of dimension 0 to 3.
//
// The components live in a block the point owns (memoire true), or in storage that
// belongs to another object (memoire false: the embedded array of a fixed-size point, the
// block of a base vector), which the point never frees. A borrowed point never changes
// its dimension except to 0 (Libere, Change_dim(0), assignment of an empty point); it then
// stays borrowed and refuses to grow until Change_place or Meme_place gives it storage.
// Results of the arithmetic operators are new owning points. Every refusal prints its
// message on standard output and stops the run through Sortie.

#include <iosfwd>
#include <type_traits>

class CoordonneeB;
class CoordonneeH;
class UtilLecture;
enum Enum_IO_XML : int;
class Vecteur;

class Coordonnee
{
 public:
  // Empty owning point.
  Coordonnee() = default;
  // Owning point of dimension n (0 to 3) with zero components; any other n stops.
  explicit Coordonnee(int n);
  // Owning points of dimension 1, 2, 3.
  explicit Coordonnee(double x);
  Coordonnee(double x, double y);
  Coordonnee(double x, double y, double z);
  // Borrowed point of dimension n over the reals at t (nothing copied, never freed); t
  // must outlive the point. Only a real double* selects this form, so that (1, 0) is the
  // point (1, 0) and not a view on a null pointer.
  template <class P, class = std::enable_if_t<std::is_same<P, double*>::value>>
  Coordonnee(int n, P t) : dim(static_cast<short>(n)), memoire(false), coor(t) {}
  // New owning point with the source's dimension and components (owning or borrowed source).
  Coordonnee(const Coordonnee& c);
  // Frees an owned block; a borrowed point frees nothing.
  virtual ~Coordonnee();

  // Dimension.
  virtual int Dimension() const { return dim; }
  // First component of the block, for loops on the raw components after one test of
  // Dimension(); valid while the point keeps its block.
  double* Pointeur_coor() { return coor; }
  const double* Pointeur_coor() const { return coor; }
  // Frees an owned block; the point becomes empty (memoire unchanged).
  virtual void Libere();
  // Component i, 1 <= i <= Dimension(), else stop.
  virtual double& operator()(int i);
  virtual double operator()(int i) const;
  // "\t{  ", each component and " ", "}\n" on standard output or on s.
  virtual void Affiche() const;
  virtual void Affiche(std::ostream& s) const;
  // Each component with precision p and " "; no braces, no line end.
  virtual void Affiche(std::ostream& s, int p) const;
  // Each component and " " with the stream's settings.
  virtual void Affiche_1(std::ostream& s) const;
  // Reads Dimension() reals from the current record of the command-file reader, all or
  // none; a missing word, or one that is not wholly a finite real, is a read error
  // (UtilLecture::ErrNouvelleDonnee(-1), after the reader's state).
  virtual void Lecture(UtilLecture& entreePrinc);
  // Reads Dimension() reals from standard input, then drops the rest of the line; a word
  // that is not a finite real asks for the whole point again; at the end of the input
  // the point keeps its values.
  virtual void Lecture();
  // Changes the dimension (0 to 3), keeping the leading components, new ones 0; a
  // borrowed point only accepts 0.
  virtual void Change_dim(int n);
  // New dense vector holding a copy of the components.
  virtual Vecteur Vect() const;
  // Every component to 0.
  virtual void Zero();
  // Euclidean norm (0 for dimension 0).
  virtual double Norme() const;

  // Libere, then dimension n over t (n = 0: empty owning point); n outside 0..3 stops.
  void Change_place(int n, double* t);
  // Makes this point a view of v's components (v must outlive the view).
  void Meme_place(CoordonneeB& v);
  void Meme_place(CoordonneeH& v);
  // Change_dim(n) when n differs, then sets the leading components.
  void Change_Coordonnee(int n, double x);
  void Change_Coordonnee(int n, double x, double y);
  void Change_Coordonnee(int n, double x, double y, double z);
  // Copies c (see the class comment for changes of dimension).
  Coordonnee& operator=(const Coordonnee& c);
  // Adds r to every component.
  void Ajout_meme_valeur(double r);

  // Arithmetic; two operands must have the same dimension.
  Coordonnee operator-() const;
  Coordonnee operator+(const Coordonnee& c) const;
  Coordonnee operator-(const Coordonnee& c) const;
  void operator+=(const Coordonnee& c);
  void operator-=(const Coordonnee& c);
  Coordonnee operator*(double r) const;
  void operator*=(double r);
  // Division; |r| <= ConstMath::trespetit stops.
  Coordonnee operator/(double r) const;
  void operator/=(double r);
  // Scalar product; the dimensions must be equal.
  double operator*(const Coordonnee& c) const;
  // Same dimension and every component exactly equal (a NaN never is).
  bool operator==(const Coordonnee& c) const;
  bool operator!=(const Coordonnee& c) const { return !(*this == c); }
  // Each component becomes the larger (smaller) of itself and c's.
  void Modif_en_max(const Coordonnee& c);
  void Modif_en_min(const Coordonnee& c);

  // Writes the type of this point in the XML schema of the command file (for
  // XML_TYPE_GLOBAUX; nothing for the other sections of input).
  static void SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t);

  // Divides by the norm (virtual Norme); a norm <= ConstMath::trespetit stops.
  Coordonnee& Normer();
  // Largest absolute component (0 for dimension 0).
  double Max_val_abs() const;
  // The same, with its index in i; ties go to the highest index; 0 and i = 0 when all 0.
  double Max_val_abs(int& i) const;
  // The component of largest absolute value, with its sign (and its index).
  double Max_val_abs_signe() const;
  double Max_val_abs_signe(int& i) const;
  // Index of the component of largest absolute value (Dimension() when all are 0).
  int Indice_max_val_abs() const;

 protected:
  short dim = 0;            // dimension, 0 to 3
  bool memoire = true;      // true: coor is owned by this point
  double* coor = nullptr;   // first component; owned when memoire

  // New owned block of n zeros (n checked by the caller); the old block is not freed.
  void Alloue(int n);

  friend std::ostream& operator<<(std::ostream& s, const Coordonnee& p);
  friend std::istream& operator>>(std::istream& s, Coordonnee& p);
};

// p times r.
Coordonnee operator*(double r, const Coordonnee& p);
// "Coordonnee  dim= " n " " then each component with NbdigdoCA() digits and " ".
std::ostream& operator<<(std::ostream& s, const Coordonnee& p);
// Reads that form; a dimension outside 0..3 is a read error; a borrowed point given
// another dimension stops (code 2); a missing component, or one that is not wholly a
// finite real, stops the run.
std::istream& operator>>(std::istream& s, Coordonnee& p);

#endif
