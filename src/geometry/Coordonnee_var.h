#ifndef COORDONNEE_VAR_H
#define COORDONNEE_VAR_H

// Components of a vector of one variance (CoordonneeB covariant, CoordonneeH
// contravariant), dimension 0 to 3: the body both twins share.
//
// A plain point owns its block; the fixed-size forms (Coordonnee1B to Coordonnee3H)
// build this part over their own embedded array (memoire false) and refuse every change
// of storage. A point of dimension 0 exists (default, Libere, assignment of an empty
// point) but the dimensioning constructor and Change_dim accept only 1 to 3. No metric
// enters any operation: the components are taken as plain numbers. Every refusal prints
// its message on standard output and stops the run through Sortie.

#include <iosfwd>
#include <type_traits>

class Coordonnee;
class CoordonneeB;
class CoordonneeH;
class UtilLecture;
enum Enum_IO_XML : int;
class Vecteur;

// What differs between the twins: their types and the names their messages print.
struct Coordonnee_var_B
{
  using Soi = CoordonneeB;
  using Duale = CoordonneeH;
  static constexpr const char* nom = "CoordonneeB";
  static constexpr const char* nom_duale = "CoordonneeH";
  static constexpr const char* ou_lecture = "CoordonneeB::Lecture(UtilLecture& entreePrinc)";
  static constexpr const char* ou_flot = "\n operator >> ( istream & ent, CoordonneeB & coo)";
  static constexpr const char* xml_titre = "CoordonneeB  ";
  static constexpr const char* xml_type = "COORDONNEE_B";
};

struct Coordonnee_var_H
{
  using Soi = CoordonneeH;
  using Duale = CoordonneeB;
  static constexpr const char* nom = "CoordonneeH";
  static constexpr const char* nom_duale = "CoordonneeB";
  static constexpr const char* ou_lecture = "CoordonneeH::Lecture(UtilLecture& entreePrinc)";
  static constexpr const char* ou_flot = "\n operator >> ( istream & ent, CoordonneeH & coo)";
  static constexpr const char* xml_titre = "CoordonneeH ";
  static constexpr const char* xml_type = "COORDONNEE_H";
};

template <class V>
class Coordonnee_var
{
 public:
  using Soi = typename V::Soi;
  using Duale = typename V::Duale;

  // Empty owning point.
  Coordonnee_var() = default;
  // Owning point of dimension n (1 to 3) with zero components; any other n stops.
  explicit Coordonnee_var(int n);
  // Owning points of dimension 1, 2, 3.
  explicit Coordonnee_var(double x);
  Coordonnee_var(double x, double y);
  Coordonnee_var(double x, double y, double z);
  // Borrowed point of dimension n over the reals at t, for the fixed-size forms; t must
  // outlive the point. Only a real double* selects this form.
  template <class P, class = std::enable_if_t<std::is_same<P, double*>::value>>
  Coordonnee_var(int n, P t) : dim(static_cast<short>(n)), memoire(false), coor(t) {}
  // New owning point with the source's dimension and components.
  Coordonnee_var(const Coordonnee_var& c);
  // Frees an owned block; a borrowed point frees nothing.
  virtual ~Coordonnee_var();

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
  // Every component to 0.
  virtual void Zero();
  // Euclidean norm of the components (0 for dimension 0).
  virtual double Norme() const;

  // Takes the dimension (virtual Change_dim when it differs) and component values of a
  // plain point, read through its virtual Dimension and access.
  void Change_val(const Coordonnee& c);
  // Copies c; a change of dimension prints a warning and reallocates.
  Coordonnee_var& operator=(const Coordonnee_var& c);
  // Adds r to every component.
  void Ajout_meme_valeur(double r);

  // Arithmetic; the results are built with the dimensioning constructor (an empty
  // operand stops), two operands must have the same dimension.
  Soi operator-() const;
  Soi operator+(const Soi& c) const;
  Soi operator-(const Soi& c) const;
  void operator+=(const Soi& c);
  void operator-=(const Soi& c);
  Soi operator*(double r) const;
  void operator*=(double r);
  // Division; |r| <= ConstMath::trespetit stops.
  Soi operator/(double r) const;
  void operator/=(double r);
  // Dual pairing: sum over this dimension of this(i) * h(i), h range-tested.
  double operator*(const Duale& h) const;
  // Same dimension and every component exactly equal (a NaN never is).
  bool operator==(const Soi& c) const;
  bool operator!=(const Soi& c) const { return !(*this == c); }
  // Component i becomes v(i) when larger (smaller), i = 1 .. this dimension.
  void Modif_en_max(const Soi& v);
  void Modif_en_min(const Soi& v);

  // Writes the type of this point in the XML schema of the command file (for
  // XML_TYPE_GLOBAUX; nothing for the other sections of input).
  static void SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t);

  // Divides by the norm (virtual Norme); a norm <= ConstMath::trespetit stops.
  Soi& Normer();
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
  // Sum over this dimension of this(i) * c(i), c range-tested (ScalBB, ScalHH).
  double Scal(const Soi& c) const;
  // Takes the dimension (virtual Change_dim when it differs) and component values of h.
  void PrendValeursDuale(const Duale& h);
  // New point of the other variance with the same values (dimension 1 to 3, else stop
  // naming the calling function).
  Duale VarianceOpposee(const char* fonction) const;
  // The text form and its reading (operator<<, operator>> of each twin).
  static std::ostream& Ecrit(std::ostream& s, const Coordonnee_var& p);
  static std::istream& Lit(std::istream& s, Coordonnee_var& p);

  friend class Coordonnee;                    // Meme_place views our block
  template <class W> friend class Coordonnee_var;  // the dual pairing reads our components
};

#endif
