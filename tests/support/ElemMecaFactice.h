/*
 * Supplies a linear hexahedron with neutral answers to the operations of a mechanical element, so
 * that a derived kind overrides just what its test checks. Requests for geometry meet in
 * ElementGeometrique(), which hands out one reference hexahedron shared by the whole program. The
 * layout of unknowns is instead held by each object and read through TableauDdl(). Residual and
 * mass operations return null, so a test that follows those pointers needs its own override.
 */
#ifndef ELEMMECAFACTICE_H
#define ELEMMECAFACTICE_H

// Base of the test kinds of mechanical hexahedra: every operation a test does not look at
// does nothing (empty results, null pointers, no faces, no edges). A test kind derives from
// it and writes only the operations it checks, its reading and its copy.

#include <string>

#include "containers/List_io.h"
#include "elements/ElemMeca.h"
#include "enums/Ddl_enum_etendu.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "nodes/DdlElement.h"
#include "reference_elements/GeomHexalin.h"

// LectureDonneesParticulieres() and Nevez_copie() are left to the derived kind, whose copy must
// build its own type to keep its fields.
class ElemMecaFactice : public ElemMeca
{
 public:
  ElemMecaFactice(int mail, int num, const std::string& info) : ElemMeca(mail, num, LINEAIRE, HEXAEDRE, info) {}
  // A field added to this class must be listed here too, otherwise a copy gets it
  // default-initialized.
  ElemMecaFactice(const ElemMecaFactice& a) : ElemMeca(a), ddl(a.ddl) {}

  void ContraintesAbsolues(Tableau<Vecteur>&) override {}
  double Long_arrete_mini_sur_c(Enum_dure) override { return 0.; }
  ElFrontiere* new_frontiere_lin(int, Tableau<Noeud*>&, DdlElement&) override { return nullptr; }
  ElFrontiere* new_frontiere_surf(int, Tableau<Noeud*>&, DdlElement&) override { return nullptr; }
  int Dim_sig_eps() const override { return 3; }
  ResRaid Calcul_implicit(const ParaAlgoControle&) override { return ResRaid(); }
  Vecteur* CalculResidu_t(const ParaAlgoControle&) override { return nullptr; }
  Vecteur* CalculResidu_tdt(const ParaAlgoControle&) override { return nullptr; }
  Mat_pleine* CalculMatriceMasse(Enum_calcul_masse) override { return nullptr; }
  Element* Complete(BlocGen&, LesFonctions_nD*) override { return nullptr; }
  void TdtversT() override {}
  void TversTdt() override {}
  // Built at the first call and kept until the program ends. The reference is not const, so a
  // change made through one element is seen by the others.
  ElemGeomC0& ElementGeometrique() const override
  {
    static GeomHexalin geo(8);
    return geo;
  }
  const ElemGeomC0& ElementGeometrique_const() const override { return ElementGeometrique(); }
  const DdlElement& TableauDdl() const override { return ddl; }
  List_io<Ddl_enum_etendu> Les_type_de_ddl_internes(bool) const override { return List_io<Ddl_enum_etendu>(); }
  void DefLoi(LoiAbstraiteGeneral*) override {}
  // Returns the element itself, whereas Complete() returns null.
  Element* Complet_Hourglass(LoiAbstraiteGeneral*, const BlocGen&) override { return this; }
  void Point_physique(const Coordonnee&, Coordonnee&, Enum_dure) override {}
  void Point_physique(const Coordonnee&, Tableau<Coordonnee>&) override {}
  ElemGeomC0& ElementGeometrie(Enum_ddl) const override { return ElementGeometrique(); }
  int NbGrandeurGene(Enum_ddl) const override { return 0; }
  void Info_com_Element(UtilLecture*, std::string&, Tableau<Noeud*>*) override {}
  int PointLePlusPres(Enum_dure, Enum_ddl, const Coordonnee&) override { return 0; }
  // The bool is not written, here or in the two operations below, so the caller must give it a
  // value first.
  Coordonnee CoordPtInteg(Enum_dure, Enum_ddl, int, bool&) override { return Coordonnee(); }
  Coordonnee CoordPtIntFace(int, Enum_dure, int, bool&) override { return Coordonnee(); }
  Coordonnee CoordPtIntArete(int, Enum_dure, int, bool&) override { return Coordonnee(); }
  Tableau<double> Valeur_a_diff_temps(bool, Enum_dure, const List_io<Ddl_enum_etendu>&, int) override
  {
    return Tableau<double>();
  }
  bool SurfExiste(int) const override { return false; }
  bool AreteExiste(int) const override { return false; }
  void Initialisation_avant_chargement() override {}
  void ConstTabDdl() override {}

 protected:
  DdlElement ddl;  // empty: the test kinds carry no unknowns of their own
};

#endif
