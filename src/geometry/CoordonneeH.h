#ifndef COORDONNEEH_H
#define COORDONNEEH_H

// Contravariant components of a vector, dimension 0 to 3.
//
// A plain point owns its block; the fixed-size forms (Coordonnee1H to Coordonnee3H)
// build this part over their own embedded array (memoire false) and refuse every change
// of storage. A point of dimension 0 exists (default, Libere, assignment of an empty
// point) but the dimensioning constructor and Change_dim accept only 1 to 3. No metric
// enters any operation: the components are taken as plain numbers. Every refusal prints
// its message on standard output and stops the run through Sortie.

#include <iosfwd>
#include <type_traits>

class Coordonnee;
class CoordonneeB;
class UtilLecture;
enum Enum_IO_XML : int;
class Vecteur;

class CoordonneeH
{
 public:
  // Empty owning point.
  CoordonneeH() = default;
  // Owning point of dimension n (1 to 3) with zero components; any other n stops.
  explicit CoordonneeH(int n);
  // Owning points of dimension 1, 2, 3.
  explicit CoordonneeH(double x);
  CoordonneeH(double x, double y);
  CoordonneeH(double x, double y, double z);
  // Borrowed point of dimension n over the reals at t, for the fixed-size forms; t must
  // outlive the point. Only a real double* selects this form.
  template <class P, class = std::enable_if_t<std::is_same<P, double*>::value>>
  CoordonneeH(int n, P t) : dim(static_cast<short>(n)), memoire(false), coor(t) {}
  // New owning point with the source's dimension and components.
  CoordonneeH(const CoordonneeH& c);
  // Frees an owned block; a borrowed point frees nothing.
  virtual ~CoordonneeH();

  // Dimension.
  virtual int Dimension() const { return dim; }
  // First component of the block, for loops on the raw components after one test of
  // Dimension(); valid while the point keeps its block.
  double* Pointeur_coor() { return coor; }
  const double* Pointeur_coor() const { return coor; }
  // Frees an owned block; the point becomes empty. An empty point still holding a block
  // is an error.
  virtual void Libere();
  // Component i, 1 <= i <= Dimension(), else stop.
  virtual double& operator()(int i);
  virtual double operator()(int i) const;
  // "\t{  ", each component and two blanks, "}\n" on standard output or on s.
  virtual void Affiche() const;
  virtual void Affiche(std::ostream& s) const;
  // Each component in a field of width w and " "; no braces, no line end.
  virtual void Affiche(std::ostream& s, int w) const;
  // Reads Dimension() reals from the current record of the command-file reader, all or
  // none; a missing word, or one that is not wholly a finite real, is a read error
  // (UtilLecture::ErrNouvelleDonnee(-1), after the reader's state).
  virtual void Lecture(UtilLecture& entreePrinc);
  // Changes the dimension (1 to 3), keeping the leading components, new ones 0.
  virtual void Change_dim(int n);
  // New dense vector holding a copy of the components.
  virtual Vecteur Vect() const;
  // New owning plain point with the same components (dimension 1 to 3, else stop).
  virtual Coordonnee Coor() const;
  // Plain point borrowing this point's block (no copy; writing through it writes this
  // point); valid while this point keeps its block.
  virtual Coordonnee Coor_const() const;
  // New CoordonneeB with the same component values (dimension 1 to 3, else stop).
  virtual CoordonneeB Haut_bas() const;
  // Every component to 0.
  virtual void Zero();
  // Euclidean norm of the components (0 for dimension 0).
  virtual double Norme() const;

  // Takes the dimension (virtual Change_dim when it differs) and component values of h.
  void ConstructionAPartirDe_B(const CoordonneeB& h);
  // The same from a plain point, read through its virtual Dimension and access.
  void Change_val(const Coordonnee& c);
  // Copies c; a change of dimension prints a warning and reallocates.
  CoordonneeH& operator=(const CoordonneeH& c);
  // Adds r to every component.
  void Ajout_meme_valeur(double r);

  // Arithmetic; the results are built with the dimensioning constructor (an empty
  // operand stops), two operands must have the same dimension.
  CoordonneeH operator-() const;
  CoordonneeH operator+(const CoordonneeH& c) const;
  CoordonneeH operator-(const CoordonneeH& c) const;
  void operator+=(const CoordonneeH& c);
  void operator-=(const CoordonneeH& c);
  CoordonneeH operator*(double r) const;
  void operator*=(double r);
  // Division; |r| <= ConstMath::trespetit stops.
  CoordonneeH operator/(double r) const;
  void operator/=(double r);
  // Dual pairing: sum over this dimension of this(i) * h(i), h range-tested.
  double operator*(const CoordonneeB& h) const;
  // Sum over this dimension of this(i) * c(i), c range-tested.
  double ScalHH(const CoordonneeH& c) const;
  // Same dimension and every component exactly equal (a NaN never is).
  bool operator==(const CoordonneeH& c) const;
  bool operator!=(const CoordonneeH& c) const { return !(*this == c); }
  // Component i becomes v(i) when larger (smaller), i = 1 .. this dimension.
  void Modif_en_max(const CoordonneeH& v);
  void Modif_en_min(const CoordonneeH& v);

  // Writes the type of this point in the XML schema of the command file (for
  // XML_TYPE_GLOBAUX; nothing for the other sections of input).
  static void SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t);

  // Divides by the norm (virtual Norme); a norm <= ConstMath::trespetit stops.
  CoordonneeH& Normer();
  // Largest absolute component, and its index (ties to the highest index; 0 when all 0).
  double Max_val_abs() const;
  double Max_val_abs(int& i) const;
  // The component of largest absolute value with its sign (and its index).
  double Max_val_abs_signe() const;
  double Max_val_abs_signe(int& i) const;

 protected:
  short dim = 0;            // dimension, 0 to 3
  bool memoire = true;      // true: coor is owned by this point
  double* coor = nullptr;   // first component; owned when memoire

  // New owned block of n zeros (n checked by the caller); the old block is not freed.
  void Alloue(int n);

  friend class Coordonnee;      // Meme_place views our block
  friend class CoordonneeB;    // the dual pairing reads our components
  friend std::ostream& operator<<(std::ostream& s, const CoordonneeH& p);
  friend std::istream& operator>>(std::istream& s, CoordonneeH& p);
};

// p times r.
CoordonneeH operator*(double r, const CoordonneeH& p);
// "CoordonneeH  dim= " n " " then each component with NbdigdoCA() digits and " ".
std::ostream& operator<<(std::ostream& s, const CoordonneeH& p);
// Reads that form: a first word other than "CoordonneeH" stops without a message; a
// dimension outside 0..3 is a read error; a borrowed point given another dimension stops
// (code 2); a missing component, or one that is not wholly a finite real, stops the run.
std::istream& operator>>(std::istream& s, CoordonneeH& p);

#endif
