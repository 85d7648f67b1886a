#ifndef DDLLIM_H
#define DDLLIM_H

// One blocked or imposed condition of the command file: degrees of freedom fixed on every
// node of a named reference, each with an optional load curve, nD function and scale, the
// time window (tmin, tmax] in which the condition acts, an optional relative blocking, and
// two special forms: a field (entry i for node i of the reference) and an imposed rigid
// motion. A TANGENTE_CL condition imposes a tangent vector on the edges of a reference.
//
// Restart form (words separated by blanks; an empty name is written as "_"):
//   DdlLim|DdlLim_de_champ  0 | 1 <mesh>  <ref>  <type>
//   Tableau :taille= n  Ddlbloque <Ddl> <curve> <scale> <function> ...
//   tmin= t tmax= t prec a  fct_tmin= <name> fct_tmax= <name>  blocage_relatif= 0|1
//   0 | 1 <rigid motion>

#include <iosfwd>
#include <string>

#include "containers/PtrCopie.h"
#include "containers/Tableau.h"
#include "enums/EnuTypeCL.h"
#include "geometry/MvtSolide.h"
#include "nodes/Ddl.h"

class UtilLecture;

class DdlLim
{
 public:
  // One blocked degree of freedom with its load curve, nD function and scale.
  class Ddlbloque
  {
   public:
    // NU_DDL, no curve, no function, scale 1.
    Ddlbloque() : ddl(), nom_courbe(), nom_fctnD(), echelle(1.) {}
    // The given Ddl, no curve, no function, scale 1.
    explicit Ddlbloque(const Ddl& d) : ddl(d), nom_courbe(), nom_fctnD(), echelle(1.) {}

    // Same Ddl (kind, value, status), same names, exactly the same scale.
    bool operator==(const Ddlbloque& a) const
    { return ddl == a.ddl && nom_courbe == a.nom_courbe && nom_fctnD == a.nom_fctnD && echelle == a.echelle; }
    bool operator!=(const Ddlbloque& a) const { return !(*this == a); }

    Ddl ddl;                 // kind, value and status
    std::string nom_courbe;  // load curve, empty = none
    std::string nom_fctnD;   // nD load function, empty = none
    double echelle;          // scale of the curve or function
  };

  // Empty condition: no mesh name, no reference, RIEN_TYPE_CL, window (0, tresgrand].
  DdlLim();
  DdlLim(const DdlLim&) = default;
  DdlLim& operator=(const DdlLim&) = default;
  ~DdlLim() = default;

  // Every field equal; the optional mesh names and rigid motions both absent or equal.
  bool operator==(const DdlLim& a) const;
  bool operator!=(const DdlLim& a) const { return !(*this == a); }
  // True when an entry here and one of autre share their kind but differ in value or status.
  bool MemeCibleMaisDataDifferents(const DdlLim& autre) const;

  // Reads one condition from the current record of entreePrinc (a field or a rigid motion
  // goes on over the following records). A reading error prints its message and throws
  // UtilLecture::ErrNouvelleDonnee(-1).
  void Lecture(UtilLecture& entreePrinc);
  // Prints the condition on standard output.
  void Affiche() const;

  // ---- accessors
  // Number of entries.
  int Taille() const { return tabDdl.Taille(); }
  // Ddl of entry i (1-based, checked).
  Ddl& ElemLim(int i) { return tabDdl(i).ddl; }
  const Ddl& ElemLim_const(int i) const { return tabDdl(i).ddl; }
  // Reference name.
  const std::string& NomRef() const { return ref; }
  // Mesh name, null when absent; owned by the record, valid until it changes.
  const std::string* NomMaillage() const { return nom_maillage.get(); }
  // Kind of condition.
  EnuTypeCL TypeDeCL() const { return typeCL; }
  // Curve name, function name and scale of entry i (1-based, checked).
  const std::string& Nom_courbe(int i) const { return tabDdl(i).nom_courbe; }
  const std::string& NomF_charge(int i) const { return tabDdl(i).nom_fctnD; }
  double Echelle_courbe(int i) const { return tabDdl(i).echelle; }
  // Field condition, relative blocking.
  bool Champ() const { return champ; }
  bool BlocageRelatif() const { return blocage_relatif; }
  // Rigid motion: present?, and the motion (null when absent; owned by the record).
  bool Mouvement_Solide() const { return mvtSolide.get() != nullptr; }
  MvtSolide* MouvementSolide() { return mvtSolide.get(); }
  const MvtSolide* Const_MouvementSolide() const { return mvtSolide.get(); }
  // Names of the nD functions giving the window bounds (empty = fixed bound).
  std::string Nom_fctnD_tmin() const { return nom_fctnD_tmin; }
  std::string Nom_fctnD_tmax() const { return nom_fctnD_tmax; }
  // 0 no bound from a function, 1 tmin only, 2 tmax only, 3 both.
  int Temps_depend_nD() const;
  // Sets tmin (resp. tmax) to t, only when that bound is given by a function.
  void Mise_a_jour_tmin(double t);
  void Mise_a_jour_tmax(double t);
  // Window bounds.
  double Tmin() const { return tmin; }
  double Tmax() const { return tmax; }
  // tmin < temps <= tmax.
  bool Temps_actif(double temps) const { return tmin < temps && temps <= tmax; }
  // temps <= tmin, or temps > tmax and not active at the last validation.
  bool Pas_a_prendre_en_compte(double temps) const
  { return temps <= tmin || (temps > tmax && actuelle == 0); }
  // Stores in the activity state whether the condition is active at temps.
  void Validation(double temps) { actuelle = Temps_actif(temps) ? 1 : 0; }
  // Activity at the last validation.
  bool Etat_validation() const { return actuelle != 0; }
  // True when an entry has kind e.
  bool Existe_ici_leDdl(Enum_ddl e) const;
  // True when an entry is a displacement of the space dimension.
  bool Existe_ici_un_deplacement() const;
  // Replaces the reference name; an empty name stops the run.
  void Change_ref(const std::string& nom);
  // Creates or replaces the mesh name; an empty name stops the run.
  void Change_nom_maillage(const std::string& nom);
  // Does nothing.
  static void VerifDimDdl() {}

  // Command template: a console menu collecting one condition, written to sort in the form
  // Lecture reads (with a mesh name when avec_nom_maillage), then sort is flushed. Only an
  // end of line is written when nothing was chosen. The record itself is not changed.
  void Info_commande_DdlLim(std::ostream& sort, bool avec_nom_maillage) const;

  // Restart form (above); a malformed record stops the run.
  friend std::ostream& operator<<(std::ostream& sort, const DdlLim& a);
  friend std::istream& operator>>(std::istream& ent, DdlLim& a);

 private:
  PtrCopie<std::string> nom_maillage;  // mesh of the reference, null = none (owned)
  std::string ref;                     // reference name
  EnuTypeCL typeCL;                    // kind of condition
  Tableau<Ddlbloque> tabDdl;           // entries in reading order
  double tmin;                         // start of the window (excluded)
  double tmax;                         // end of the window (included)
  std::string nom_fctnD_tmin;          // function giving tmin, empty = fixed
  std::string nom_fctnD_tmax;          // function giving tmax, empty = fixed
  int actuelle;                        // 1 when active at the last validation
  bool champ;                          // field condition
  bool blocage_relatif;                // relative blocking
  PtrCopie<MvtSolide> mvtSolide;       // imposed rigid motion, null = none (owned)

  // Readers of the three forms of Lecture.
  void Lecture_champ(UtilLecture& entreePrinc, Tableau<Ddlbloque>& lus);
  void Lecture_mvtSolide(UtilLecture& entreePrinc, Tableau<Ddlbloque>& lus);
  void Lecture_liste(UtilLecture& entreePrinc, Tableau<Ddlbloque>& lus);
};

// Restart form of one entry: "Ddlbloque ", the Ddl, curve, scale, function ("_" = empty).
std::ostream& operator<<(std::ostream& sort, const DdlLim::Ddlbloque& a);
std::istream& operator>>(std::istream& ent, DdlLim::Ddlbloque& a);

#endif
