#ifndef POUTSIMPLE1_H
#define POUTSIMPLE1_H

// Plane beam of a space of dimension 2: geometry PS1, interpolation CUBIQUE, three nodes
// (ends 1 and 3, middle 2) each carrying X1 and X2, a rectangular section of a given width
// and thickness. Its internal forces are integrated over 2 Gauss points along the axis
// times 2 across the thickness by the loops of PiPoCo, with an axial (1D) stress and
// strain; the bending comes from the curvature of the axis (metric Met_Pout2D, strain
// computer DeformationP2D). External loads, nodal stresses and error estimates are those
// of the element base.
//
// The data shared by all the beams (reference segments, layouts, metric, buckling and
// mass matrices, second strain variations) is built by the first beam made in a 2D space
// and kept to the end of the run.

#include <iosfwd>
#include <string>

#include "Resolin/Mat_pleine.h"
#include "points/LesPtIntegMecaInterne.h"
#include "elements/beams/PiPoCo.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_Pout2D.h"
#include "nodes/DdlElement.h"
#include "reference_elements/GeomSeg.h"

class PoutSimple1 : public PiPoCo
{
 public:
  // Data shared by all the beams.
  class DonnCommunPS1
  {
   public:
    DonnCommunPS1(GeomSeg& seg, GeomSeg& segEpai, DdlElement& tab, Met_Pout2D& met, Mat_pleine& matGeom,
                  Mat_pleine& matInit, int nbi, DdlElement& tabSig, Tableau<Vecteur>& resEr, Mat_pleine& raidEr,
                  Mat_pleine& masse);
    DonnCommunPS1(const DonnCommunPS1&) = delete;
    DonnCommunPS1& operator=(const DonnCommunPS1&) = delete;
    ~DonnCommunPS1();  // deletes the tensors of d2_epsBB, d_epsBB and d_sigHH

    GeomSeg segment;                    // axis segment: nbintL Gauss points, 3 nodes
    GeomSeg segmentEpai;                // thickness segment: nbintH Gauss points, 2 nodes
    DdlElement tab_ddl;                 // X1 .. Xdim at each node
    Met_Pout2D met;                     // metric of every beam
    Mat_pleine matGeom;                 // geometric matrix of buckling
    Mat_pleine matInit;                 // initial matrix of buckling
    Tableau<Tableau2<TenseurBB*> > d2_epsBB;  // second strain variations per point (owned)
    DdlElement tab_ddlSig;              // SIG11 at each node
    Tableau<Vecteur> resErr;            // work storage (unused)
    Mat_pleine raidErr;                 // work storage (unused)
    Mat_pleine matrice_masse;           // one row (lumped kinds) or nddl x nddl
    Tableau<TenseurBB*> d_epsBB;        // strain variations, one per ddl (owned, work)
    Tableau<TenseurHH*> d_sigHH;        // stress variations, one per ddl (owned, work)
  };

  // Thickness and width of the element.
  class Donnee_specif
  {
   public:
    Donnee_specif() : epaisseur(Element::epaisseur_defaut), largeur(Element::largeur_defaut) {}
    Donnee_specif(double epai, double larg) : epaisseur(epai), largeur(larg) {}
    double epaisseur;
    double largeur;
  };

  // The prototype of main: mesh 0, number -3.
  PoutSimple1();
  PoutSimple1(int num_maill, int num_id);
  PoutSimple1(double epaiss, double largeur, int num_maill, int num_id);
  // On a node table of 3 nodes (another size stops in a 2D space).
  PoutSimple1(double epaiss, double largeur, int num_maill, int num_id, const Tableau<Noeud*>& tab);
  PoutSimple1(const PoutSimple1& a);
  PoutSimple1& operator=(const PoutSimple1&) = delete;
  ~PoutSimple1() override;

  // ---- element base operations
  int TestComplet() override;
  void Libere() override;
  // Reads the 3 node numbers (the list may run over several records), then ConstTabDdl.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, Tableau<Noeud*>* tabMaillageNoeud) override;
  ResRaid Calcul_implicit(const ParaAlgoControle& pa) override;
  Vecteur* CalculResidu_t(const ParaAlgoControle& pa) override { return CalculResidu(false, pa); }
  Vecteur* CalculResidu_tdt(const ParaAlgoControle& pa) override { return CalculResidu(true, pa); }
  Mat_pleine* CalculMatriceMasse(Enum_calcul_masse type_calcul_masse) override;
  // "largeurs", "epaisseurs", or an element complement of ElemMeca.
  Element* Complete(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD) override;
  void TdtversT() override;
  void TversTdt() override;
  ElemGeomC0& ElementGeometrique() const override { return doCoPS1->segment; }
  const ElemGeomC0& ElementGeometrique_const() const override { return doCoPS1->segment; }
  const DdlElement& TableauDdl() const override { return doCoPS1->tab_ddl; }
  void Inactive_ddl_primaire() override;
  void Active_ddl_primaire() override;
  // A law of dimension 1 or 4 (another stops); thermal and friction laws by category.
  void DefLoi(LoiAbstraiteGeneral* loi) override;
  // No hourglass control.
  Element* Complet_Hourglass(LoiAbstraiteGeneral*, const BlocGen&) override { return this; }
  // Not available: message and stop.
  void Point_physique(const Coordonnee& theta, Coordonnee& M, Enum_dure temps) override;
  void Point_physique(const Coordonnee& theta, Tableau<Coordonnee>& tabM) override;
  void Info_com_Element(UtilLecture* entreePrinc, std::string& nom, Tableau<Noeud*>* tabMaillageNoeud) override;
  // Point results: a header, then the values of every point (axis point, thickness point).
  void AfficheVarDual(std::ostream& sort, Tableau<std::string>& valeurs_a_imprimer) override;
  // Point and line frontiers, no face.
  const Tableau<ElFrontiere*>& Frontiere(bool force) override { return Frontiere_elemeca(6, force); }
  void Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  Element* Nevez_copie() const override { return new PoutSimple1(*this); }
  // Gives every node the X1 .. Xdim it lacks (value 0, free).
  void ConstTabDdl() override;

  // ---- mechanical element operations
  MatGeomInit MatricesGeometrique_Et_Initiale(const ParaAlgoControle& pa) override;
  void Plus_ddl_Sigma() override;
  void Inactive_ddl_Sigma() override;
  void Active_ddl_Sigma() override;
  void Active_premier_ddl_Sigma() override;
  const DdlElement& Tableau_de_Sig1() const override { return doCoPS1->tab_ddlSig; }
  void LectureContraintes(UtilLecture* entreePrinc) override;
  void ContraintesAbsolues(Tableau<Vecteur>& tabSig) override;
  double Long_arrete_mini_sur_c(Enum_dure temps) override { return Interne_Long_arrete_mini_sur_c(temps, 0); }
  // width x thickness, whatever the time and point.
  double Section(Enum_dure, const Coordonnee&) override { return donnee_specif.largeur * donnee_specif.epaisseur; }
  double SectionMoyenne(Enum_dure) override { return donnee_specif.largeur * donnee_specif.epaisseur; }
  // The edge of three nodes; no face.
  ElFrontiere* new_frontiere_lin(int num, Tableau<Noeud*>& tab, DdlElement& ddelem) override;
  ElFrontiere* new_frontiere_surf(int, Tableau<Noeud*>&, DdlElement&) override { return nullptr; }
  int Dim_sig_eps() const override { return 1; }

  // ---- thickness integration
  int Nb_pt_int_epai() override { return doCoPS1->segmentEpai.Nbi(); }
  int Nb_pt_int_surf() override { return doCoPS1->segment.Nbi(); }
  double H() override { return donnee_specif.epaisseur; }
  double KSIepais(int i) override { return doCoPS1->segmentEpai.KSI(i); }

  // ---- read access
  double Largeur() const { return donnee_specif.largeur; }
  const LesPtIntegMecaInterne& Pt_integ_meca() const { return lesPtIntegMecaInterne; }

  // Registration in the element factory.
  class ConstrucElementPoutSimple1 : public Element::ConstrucElement
  {
   public:
    void Enregistre();
    Element* NouvelElement(int num_maill, int num_id) override { return new PoutSimple1(num_maill, num_id); }
    bool Element_possible() override;
  };
  static ConstrucElementPoutSimple1 construcElementPoutSimple1;

  static constexpr int nbNoeud = 3;  // nodes
  static constexpr int nbintL = 2;   // points along the axis
  static constexpr int nbintH = 2;   // points across the thickness

 protected:
  static DonnCommunPS1* doCoPS1;     // shared record; built once, never freed
  static Tableau<Vecteur>& tabD2phi();       // second derivatives of the axis shape functions per axis point
  static Tableau<TenseurBB*>& d_epsBB() { return doCoPS1->d_epsBB; }  // strain variations per ddl (work)
  static Tableau<TenseurHH*>& d_sigHH() { return doCoPS1->d_sigHH; }  // stress variations per ddl (work)
  static int CalculResidu_t_PoutSimple1_met_abstraite;
  static int CalculResidu_tdt_PoutSimple1_met_abstraite;
  static int Calcul_implicit_PoutSimple1_met_abstraite;
  static int CalDynamique;
  static int Calcul_VarDualSort;
  // The second strain variations have been computed at every point once in the run.
  static bool d2_epsBB_calcule;

 private:
  Donnee_specif donnee_specif;
  LesPtIntegMecaInterne lesPtIntegMecaInterne;  // nbintL x nbintH points of dimension 1
  Vecteur residu_propre;        // the element's residual
  Mat_pleine raideur_propre;    // the element's stiffness

  // Common steps of the constructors (tab: the given node table or null).
  void Construit(const Tableau<Noeud*>* tab);
  static void Def_DonnCommunPS1();
  // Internal forces at t+dt (atdt) or at t.
  Vecteur* CalculResidu(bool atdt, const ParaAlgoControle& pa);
  // Weights of the loops: axis Gauss weights x width; thickness Gauss weights x H / 2.
  void Poids(Vecteur& poidsS, Vecteur& poidsH);
  // Gives the strain computers the thickness coordinates z_h = KSI(h) H / 2.
  void Coordonnees_epaisseur();
  // The metric quantities of the implicit computation, of the residual at t, once in the run.
  static void Declare_implicite();
  static void Declare_residu_t();
};

// Registers the beam kinds in the element factory.
void Enregistre_poutres();

#endif
