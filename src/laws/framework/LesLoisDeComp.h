#ifndef LESLOISDECOMP_H
#define LESLOISDECOMP_H

// The materials of a calculation: the lines of the section choix_materiaux (an element
// reference, optionally of a named mesh, and the name of its material) and the materials
// of the section materiaux (a name and its law). Creates the laws by keyword (Def_loi),
// finds the law of a material, passes the simplified-tangent switch to every law, prints
// itself, writes the laws' CPU summary and keeps its part of the restart file.

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "containers/Tableau.h"
#include "enums/Enum_comp.h"

class LesCourbes1D;
class LesFonctions_nD;
class LesReferences;
class LoiAbstraiteGeneral;
class Loi_Umat;
class UtilLecture;

class LesLoisDeComp
{
 public:
  // One line of choix_materiaux.
  class RefLoi
  {
   public:
    RefLoi() = default;
    RefLoi(const std::string& ref, const std::string& materiau) : nom_ref(ref), nom_materiau(materiau) {}
    // The mesh name, null when the line names none; valid while the line lives unchanged.
    const std::string* Nom_maillage() const { return nom_maillage ? &*nom_maillage : nullptr; }
    const std::string& Nom_ref() const { return nom_ref; }
    const std::string& Nom_materiau() const { return nom_materiau; }
    // Sets the mesh name; an empty name stops the run.
    void Change_nom_maillage(const std::string& nom);
    // Where the line was read ("fichier <name> ligne <n>"), empty when it was not read from
    // a command file; not part of the comparisons nor of the restart form.
    const std::string& Lieu() const { return lieu; }
    void Change_lieu(const std::string& l) { lieu = l; }
    bool operator==(const RefLoi& a) const
    {
      return nom_maillage == a.nom_maillage && nom_ref == a.nom_ref && nom_materiau == a.nom_materiau;
    }
    bool operator!=(const RefLoi& a) const { return !(*this == a); }

    // "LesLoisDeComp::RefLoi " <reference> " " <material> "\n" (the mesh name is not part of it).
    friend std::ostream& operator<<(std::ostream& sort, const RefLoi& a);
    // Reads that form back; another first word stops the run.
    friend std::istream& operator>>(std::istream& ent, RefLoi& a);

   private:
    std::optional<std::string> nom_maillage;  // mesh name, absent when the line names none
    std::string nom_ref;                      // element reference
    std::string nom_materiau;                 // material
    std::string lieu;                         // file and line of the record, or empty
  };

  // One material: its name and its law (owned by the registry; copies share it).
  class Loi
  {
   public:
    Loi() = default;
    Loi(const std::string& nom, LoiAbstraiteGeneral* l) : nom_materiau(nom), loi(l) {}
    const std::string& Nom_materiau() const { return nom_materiau; }
    LoiAbstraiteGeneral* PtLoi() const { return loi; }

    // "LesLoisDeComp::Loi " <material> "\n".
    friend std::ostream& operator<<(std::ostream& sort, const Loi& a);
    // Reads that form back, the law left null; another first word stops the run.
    friend std::istream& operator>>(std::istream& ent, Loi& a);

   private:
    std::string nom_materiau;
    LoiAbstraiteGeneral* loi = nullptr;  // not owned by the record
  };

  LesLoisDeComp() = default;
  // Releases the laws: the registry lives as long as the elements that use them.
  ~LesLoisDeComp();
  LesLoisDeComp(const LesLoisDeComp&) = delete;
  LesLoisDeComp& operator=(const LesLoisDeComp&) = delete;

  // Reads the section choix_materiaux, from its current record, then the section
  // materiaux, and checks that no element reference has two laws of one group. Leaves
  // current the record that ends the materials. Reading errors throw
  // UtilLecture::ErrNouvelleDonnee(-1) after their message.
  void LecturelesLoisDeComp(UtilLecture& entreePrinc, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                            LesFonctions_nD& lesFonctionsnD);

  // The law of the material of that name or, with a warning, of the material of the
  // element reference of that name; null (with a warning) when there is none. The law
  // stays the registry's.
  LoiAbstraiteGeneral* PtLoi_abstraite(const std::string& nom) const;
  // The lines of choix_materiaux, in input order.
  const Tableau<RefLoi>& TabRefLoi() const { return tabRefLoi; }
  // The materials, in input order.
  const Tableau<Loi>& TabLoi() const { return tabLoi; }

  // The increment and the iteration numbers of the algorithm, passed to every law
  // computed through a UMAT (they travel in its requests); nothing when there is none.
  void MiseAJour_umat_nbincr(const int& increment);
  void MiseAJour_umat_nbiter(const int& iteration);
  // The laws computed through a UMAT, in table order.
  const std::vector<Loi_Umat*>& Liste_lois_umat() const { return list_loi_umat; }

  // Switches the simplified tangent of every law.
  void Loi_simplifie(bool etat);
  // True when every law has its simplified tangent on (true for no law).
  bool Test_loi_simplife() const;

  // Restart record: cas 1 the whole registry with each law's data, cas 2 the material
  // numbers only; another cas stops the run.
  void Ecriture_base_info(std::ostream& sort, int cas) const;
  // Reads it back; cas 1 replaces the registry (its former laws are released).
  void Lecture_base_info(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                         LesFonctions_nD& lesFonctionsnD);

  // Prints the lines and the materials with their laws on standard output.
  void Affiche() const;
  // Appends the CPU time of the laws to the CPU-time file of the run.
  void Sortie_temps_cpu(UtilLecture& entreePrinc) const;
  // Console builder of the two sections in the command file being built: the lines
  // (kept as the registry's lines), then a law template for each of their materials. At
  // the end of input every question takes its default and the builder ends.
  void Info_commande_lesLoisDeComp(UtilLecture& entreePrinc, LesReferences& lesRef);

  // A new law of that keyword, with its constructor's defaults (owned by the caller). A
  // word that is no law keyword, a keyword with no law class and a law not available in
  // this version stop the run with their message; never null.
  static LoiAbstraiteGeneral* Def_loi(const std::string& nom);
  // Whether Def_loi creates a law for that identifier in a problem of that dimension.
  static bool Loi_disponible(Enum_comp id, int dimension);
  // The law keywords this build creates, in the order of the enumeration.
  static std::vector<std::string> Lois_disponibles();
  // One prototype of each law class the factory creates, in the builder's order; built
  // once, owned by the program and kept to its end.
  static const std::vector<std::unique_ptr<LoiAbstraiteGeneral>>& List_de_loi();

 private:
  void LecRef(UtilLecture& entreePrinc, LesReferences& lesRef);
  void LecMateriaux(UtilLecture& entreePrinc, LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD);
  void Verif_categories(UtilLecture& entreePrinc) const;
  // The law of the material of that exact name, null when there is none.
  LoiAbstraiteGeneral* Loi_du_materiau(const std::string& nom) const;
  // Makes these materials the registry's (owned) and releases the former laws.
  void Change_lois(std::vector<std::unique_ptr<LoiAbstraiteGeneral>>& lois, const std::vector<std::string>& noms);
  // Rebuilds list_loi_umat and binds the internal law of each UMAT law in internal mode
  // (an unknown or non-mechanical material stops the run).
  void Lie_lois_umat();

  Tableau<RefLoi> tabRefLoi;  // lines of choix_materiaux, input order
  Tableau<Loi> tabLoi;        // materials, input order; their laws are owned by lois
  std::vector<std::unique_ptr<LoiAbstraiteGeneral>> lois;  // the laws of tabLoi, same order (owned)
  std::vector<Loi_Umat*> list_loi_umat;  // the laws of lois computed through a UMAT (not owned)
};

#endif
