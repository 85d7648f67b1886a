// Filling of an SFE shell before a calculation: node numbers of the patch, example record
// of the command-file builder, law, element data (thickness, transverse stabilisation),
// conditions on the edges of the own triangle, completeness, integration-point counts and
// boundary elements.

#include <iostream>
#include <string>

#include "blocks/Bloc.h"
#include "elements/sfe/ControleCourbureSfe.h"
#include "elements/sfe/SfeMembT.h"
#include "enums/Enum_ddl.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "kinematics/DeformationSfe1.h"
#include "nodes/Noeud.h"

// ---------------------------------------------------------------------------------------
// Nodes
// ---------------------------------------------------------------------------------------

void SfeMembT::LectureDonneesParticulieres(UtilLecture* entreePrinc, Tableau<Noeud*>* tabMaillageNoeud)
{
  KV_VERIF(nombre != nullptr, "\n **** erreur: l'element " << num_elt << " (" << Geometrie() << " "
                                  << Interpolation()
                                  << ") est le prototype de son genre, sans donnees: il ne peut lire ses noeuds"
                                  << "\n SfeMembT::LectureDonneesParticulieres(..." << std::endl);
  // The list of one element may run over several records; a record that ends on blanks
  // gives no number and the same node is read again on the next record.
  Lecture_noeuds(entreePrinc, tabMaillageNoeud, nombre->nbneAs, "SfeMembT");
  ConstTabDdl();
  Remplit_noeuds_facette();
}

void SfeMembT::Remplit_noeuds_facette()
{
  const int nbne = nombre->nbne;
  tab_noeud_facette.Change_taille(nbne);
  for (int i = 1; i <= nbne; i++) tab_noeud_facette(i) = tab_noeud(i);
}

void SfeMembT::Info_com_Element(UtilLecture* entreePrinc, std::string& nom, Tableau<Noeud*>* tabMaillageNoeud)
{
  // the example element takes mesh nodes 1 to nbneAs
  if (Info_com_El(nombre->nbneAs, entreePrinc, nom, tabMaillageNoeud)) Remplit_noeuds_facette();
}

// ---------------------------------------------------------------------------------------
// Law, element data
// ---------------------------------------------------------------------------------------

void SfeMembT::DefLoi(LoiAbstraiteGeneral* loi)
{
  Verifie_loi(loi);
  const int dim_loi = loi->Dimension_loi();
  // the law given is the law used: a shell with its own thickness takes a 2D law
  // (plane stress or plane strain), a shell with a nodal thickness a 3D law
  if (donnee_specif.epais != nullptr)
    KV_VERIF(dim_loi == 2 || dim_loi == 4, "\n Erreur, la loi de comportement a utiliser avec des SfeMembTs 2D "
                                               << " doit etre de type 2D, \n ici elle est de type = " << dim_loi
                                               << "D !!! " << std::endl);
  else
    KV_VERIF(dim_loi == 3 || dim_loi == 4, "\n Erreur, la loi de comportement a utiliser avec des SfeMembTs 3D "
                                               << " doit etre de type 3D, \n ici elle est de type = " << dim_loi
                                               << "D !!! " << std::endl);
  Associe_loi(loi, nombre->nbis * nombre->nbie, lesPtMecaInt);
}

Element* SfeMembT::Complet_Hourglass(LoiAbstraiteGeneral*, const BlocGen&) { return this; }

Element* SfeMembT::Complete(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD)
{
  const std::string& mot = bloc.Nom(1);
  if (mot == "epaisseurs") {
    Epai* e = donnee_specif.epais;
    if (e == nullptr) {
      std::cout << "\n erreur: l'element SFE utilise une epaisseur definie aux noeuds "
                << " et non a l'element !!!!! ";
      Affiche(1);
      Sortie(1);
    }
    // a function of the position, taken once at the centre of the triangle (its 3 vertices)
    const double h = bloc.DimNom() >= 2 && bloc.Nom(2) != "_" ? Donnee_par_fonction("l'epaisseur", bloc.Nom(2),
                                                                                      lesFonctionsnD, 3)
                                                                : bloc.Val(1);
    *e = Epai(h, h, h);
    // the strain computer keeps its own copy of the thickness
    DefSfe().Change_epaisseur(*e);
    return this;
  }
  if (mot == "stabilisation_transvers_membrane_biel_") Stockage_stabilisation();
  return Complete_ElemMeca(bloc, lesFonctionsnD);
}

void SfeMembT::Stockage_stabilisation()
{
  // one matrix, one vector and one node selection for the kind, made by the first element
  // that asks; the force acts on the own triangle's nodes only
  DonnComSfe& d = DoCo();
  const int n = residu->Taille();
  if (d.matStab == nullptr) d.matStab = new Mat_pleine(n, n, 0.);
  if (d.vecStab == nullptr) d.vecStab = new Vecteur(n);
  raid_stab = d.matStab;
  residu_stab = d.vecStab;
  const int nbneAs = nombre->nbneAs;
  if (d.noeudsStab == nullptr)
    d.noeudsStab = new Tableau<double>(nbneAs);
  else
    d.noeudsStab->Change_taille(nbneAs);
  for (int i = 1; i <= nbneAs; i++) (*d.noeudsStab)(i) = i <= nombre->nbne ? 1. : 0.;
}

// ---------------------------------------------------------------------------------------
// Edge conditions
// ---------------------------------------------------------------------------------------

void SfeMembT::Tables_CL_propres()
{
  if (!CondLim_partagees()) return;
  tabTypeCL = new Tableau<EnuTypeCL>(3, RIEN_TYPE_CL);
  vplan = new Tableau<Coordonnee3>(3);
}

void SfeMembT::Tables_CL_partagees()
{
  if (!CondLim_partagees()) {
    delete tabTypeCL;
    delete vplan;
  }
  tabTypeCL = &DoCo().tabTypeCL_defaut;
  vplan = &DoCo().vplan_defaut;
}

void SfeMembT::Verif_tangente_possible(int num_arete) const
{
  // the curvature of SFE1 and SFE2 is fitted without the edge conditions: a tangent given
  // to them would be silently ignored
  KV_VERIF(!A_donnees_communes() || DoCo().met_sfe.Courbure_lit_conditions_aretes(),
           "\n *** erreur: une condition TANGENTE_CL sur l'arete "
               << num_arete << " de l'element " << num_elt << " du maillage " << num_maillage << " ne peut pas etre"
               << " prise en compte par un element " << Geometrie() << " " << Interpolation()
               << (infos_annexes.empty() ? "" : " ") << infos_annexes << " : sa courbure ne tient pas compte des conditions aux aretes, seuls les elements"
               << " SFE3, SFE3C, QSFE3, SFE3_3D et SFE3C_3D le font"
               << "\n SfeMembT::DefCondLim(..." << std::endl);
}

void SfeMembT::DefCondLim(const EnuTypeCL& type, const Coordonnee3& vect, const int& num_arete)
{
  // An edge number outside the triangle would write outside the tables.
  KV_VERIF(num_arete >= 1 && num_arete <= 3,
           "\n *** erreur dans la definition des conditions limites dans un element sfe, l'arete "
               << num_arete << " n'existe pas (element " << num_elt << " du maillage " << num_maillage << ")"
               << "\n SfeMembT::DefCondLim(..." << std::endl);
  if (type == TANGENTE_CL) Verif_tangente_possible(num_arete);
  Tables_CL_propres();
  (*tabTypeCL)(num_arete) = type;
  // a lifted condition leaves its vector, which is no longer read
  if (type == TANGENTE_CL) (*vplan)(num_arete) = vect;
  DefSfe().RenseigneCondLim(*tabTypeCL, *vplan);
}

void SfeMembT::DefCondLim(const Tableau<EnuTypeCL>& tab, const Tableau<Coordonnee3>& vplan_in)
{
  const int n = tab.Taille();
  if (n != 0 && n != 3) {
    std::cout << "\n *** erreur dans la definition des conditions limites dans un element sfe, "
              << " le tableau doit etre de taille nulle ou =3 et ici la taille = " << n;
    Affiche(1);
    Sortie(1);
  }
  if (n == 3) {
    if (vplan_in.Taille() != 3) {
      std::cout << "\n erreur dans la definition des conditions limites dans un element sfe, "
                << "la taille du tableau vplan doit etre =3 et ici la taille = " << vplan_in.Taille();
      Affiche(1);
      Sortie(1);
    }
    for (int k = 1; k <= 3; k++)
      if (tab(k) != TANGENTE_CL) {
        std::cout << "\n erreur dans la definition des conditions limites dans un element sfe, "
                  << "elle ne peuvent etre que de type de tangente imposée alors qu'ici "
                  << " elle sont de type " << NomTypeCL(tab(k));
        Affiche(1);
        Sortie(1);
      }
    Verif_tangente_possible(1);
  }
  Tables_CL_propres();
  if (n == 3) {
    *tabTypeCL = tab;
    *vplan = vplan_in;
  }
  else {
    // An empty table means no condition on any edge: the curvature schemes read one entry
    // per edge, so the three entries stay, without condition.
    for (int k = 1; k <= 3; k++) (*tabTypeCL)(k) = RIEN_TYPE_CL;
  }
  DefSfe().RenseigneCondLim(*tabTypeCL, *vplan);
}

// ---------------------------------------------------------------------------------------
// Completeness, counts, boundary elements
// ---------------------------------------------------------------------------------------

int SfeMembT::TestComplet()
{
  int res = ElemMeca::TestComplet();
  const Epai* e = donnee_specif.epais;
  if (e != nullptr && (e->epaisseur0 == Element::epaisseur_defaut || e->epaisseur_t == Element::epaisseur_defaut ||
                       e->epaisseur_tdt == Element::epaisseur_defaut)) {
    std::cout << "\n l'epaisseur de l'element Sfe n'est pas defini  \n";
    res = 0;
  }
  if (tab_noeud.Taille() == 0 || tab_noeud(1) == nullptr) {
    std::cout << "\n les noeuds de l'element Sfe ne sont pas defini  \n";
    return 0;
  }
  // every node of the patch, the outer ones included, carries the positions; with a nodal
  // thickness the own nodes also carry EPAIS (the element's layout holds it there only,
  // and ConstTabDdl gives it there only)
  const int dim = ParaGlob::Dimension();
  bool complet = true;
  for (int j = 1; j <= tab_noeud.Taille() && complet; j++) {
    const Noeud* noe = tab_noeud(j);
    if (noe == nullptr) {
      complet = false;
      break;
    }
    for (int i = 1; i <= dim; i++)
      if (!noe->Existe_ici(Enum_ddl(X1 + i - 1))) complet = false;
    if (e == nullptr && j <= nombre->nbne && !noe->Existe_ici(EPAIS)) complet = false;
  }
  if (!complet) {
    std::cout << "\n les ddls Xi  des noeuds de la facette ne sont pas defini  \n"
              << " \n utilisez SfeMembT::ConstTabDdl() pour completer ";
    res = 0;
  }
  // a patch that gives no curvature cannot be computed: the element is named now, before
  // any calculation or output
  std::string raison;
  if (ControleCourbureSfe::Patch_degenere(*this, raison)) {
    std::cout << "\n *** erreur: l'element SFE " << num_elt << " du maillage " << num_maillage
              << " a un patch de courbure degenere : " << raison << "\n";
    res = 0;
  }
  return res;
}

int SfeMembT::NbPtInteg(Enum_ddl enu) const
{
  switch (PremierDdlFamille(enu)) {
    case X1: case SIG11: case EPS11: case DEPS11: return nombre->nbis * nombre->nbie;
    case ERREUR: return nombre->nbisEr * nombre->nbieEr;
    default: break;
  }
  KV_ARRET("\n cas non prévu ou non encore implanté: ddl= " << Nom_ddl(enu) << "\n SfeMembT::NbPtInteg(Enum_ddl  ddl) ");
}

const Tableau<ElFrontiere*>& SfeMembT::Frontiere(bool force)
{
  // the boundary elements lie on the own triangle; the outer patch nodes belong to none
  const int dim = ParaGlob::Dimension();
  int cas = 0;  // points, edges and face
  if (dim == 3 && !ParaGlob::AxiSymetrie())
    cas = 4;  // edges and face
  else if (dim == 2)
    cas = 2;  // edges
  return Frontiere_elemeca(cas, force);
}
