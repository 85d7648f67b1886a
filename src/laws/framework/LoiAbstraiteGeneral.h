#ifndef LOIABSTRAITEGENERAL_H
#define LOIABSTRAITEGENERAL_H

// Root of every constitutive law (mechanical, thermo-physical, friction): the identity of
// a law (keyword identifier, category, space dimension, family of degrees of freedom) and
// what the material registry needs of any law: reading, printing, restart, command-file
// template, completeness and the simplified-tangent switch.

#include <iosfwd>
#include <string>

#include "enums/Enum_categorie_loi_comp.h"
#include "enums/Enum_comp.h"
#include "enums/Enum_comp_3D_CP_DP_1D.h"
#include "enums/Enum_ddl.h"

class Courbe1D;
class LesCourbes1D;
class LesFonctions_nD;
class LesReferences;
class UtilLecture;

class LoiAbstraiteGeneral
{
 public:
  // No identity yet: RIEN_COMP, dimension 0, RIEN_CATEGORIE_LOI_COMP, NU_DDL.
  LoiAbstraiteGeneral();
  // Identity given by its identifier.
  LoiAbstraiteGeneral(Enum_comp id_compor, int dimension_loi, Enum_categorie_loi_comp id_categorie,
                      Enum_ddl type_de_ddl);
  // Identity given by the law keyword (a word that is no law keyword stops the run).
  LoiAbstraiteGeneral(const std::string& nom, int dimension_loi, Enum_categorie_loi_comp id_categorie,
                      Enum_ddl type_de_ddl);
  LoiAbstraiteGeneral(const LoiAbstraiteGeneral& a) = default;
  LoiAbstraiteGeneral& operator=(const LoiAbstraiteGeneral& a) = default;
  virtual ~LoiAbstraiteGeneral();

  // Reads the law's block, from the record after the one holding the material name and
  // the law keyword.
  virtual void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                           LesFonctions_nD& lesFonctionsnD) = 0;
  // Prints the law's data on standard output.
  virtual void Affiche() const = 0;
  // The law's own restart data (the registry writes and reads the keyword before them).
  virtual void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                     LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD) = 0;
  virtual void Ecriture_base_info_loi(std::ostream& sort, int cas) = 0;
  // Writes a commented example of the law's block into the command file being built.
  virtual void Info_commande_LoisDeComp(UtilLecture& entreePrinc) = 0;
  // 1 when the law is completely defined, 0 otherwise (prints what is missing, never
  // stops); the laws extend it and call this one.
  virtual int TestComplet();
  // The space dimension the law is written for (4: any dimension; 0: not yet defined).
  virtual int Dimension_loi() const { return dimension; }
  // Switch to (or from) a simplified tangent, and whether it is on. The root has none:
  // both print a message and the law, then stop the run.
  virtual void Modif_comp_tangent_simplifie(bool etat);
  virtual bool Test_loi_simplife();
  // Kind of stress state the law is written for (1D, plane stress, plane strain, 3D).
  virtual Enum_comp_3D_CP_DP_1D Comportement_3D_CP_DP_1D();

  // The identifier, its keyword and the category.
  Enum_comp Id_comport() const { return identifiant_loi; }
  std::string Nom_comport() const;
  Enum_categorie_loi_comp Id_categorie() const { return categorie; }
  // The family of degrees of freedom the law produces.
  Enum_ddl Type_ddl() const { return type_ddl; }
  // Set by the laws built from other laws once their internal laws are read.
  void ChangeCategorie(Enum_categorie_loi_comp cat) { categorie = cat; }
  void Change_dimension(int dim) { dimension = dim; }

  // The root's restart header (case 1 only; other cases write and read nothing).
  void Ecrit_base_info_loi(std::ostream& sort, int cas);
  void Lect_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                          LesFonctions_nD& lesFonctionsnD);

 protected:
  // Reads a curve parameter from the current record: the name of a registered curve (the
  // curve returned stays the registry's), or a curve kind, in which case a curve named "_"
  // of that kind reads its definition from the command file and is returned owned by the
  // caller. A word that is neither stops the run.
  static Courbe1D* Lecture_courbe(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D);

  Enum_comp identifiant_loi;          // law identifier; RIEN_COMP when not yet defined
  int dimension;                      // space dimension; 0 not yet defined, 4 any dimension
  Enum_categorie_loi_comp categorie;  // category; RIEN_CATEGORIE_LOI_COMP when not yet defined
  Enum_ddl type_ddl;                  // family of degrees of freedom produced; NU_DDL when none
};

#endif
