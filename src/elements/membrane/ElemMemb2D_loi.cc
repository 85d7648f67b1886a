// Law, completeness, complements and particular quantities of the 2D elements: the law of
// the family's dimension (2D for the plane and membrane elements, 3D for the axisymmetric
// ones, or a law of any dimension), the thickness given by a value or by a function of the
// initial position, the storage of the transverse membrane stabilisation shared by the
// kind, the hourglass set-up and the four thickness quantities.

#include <cmath>
#include <iostream>
#include <string>

#include "Resolin/Mat_pleine.h"
#include "blocks/Bloc.h"
#include "elements/membrane/ElemMemb2D.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"
#include "geometry/Vecteur.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

void ElemMemb2D::DefLoi(LoiAbstraiteGeneral* loi)
{
  Verifie_loi(loi);
  const int dim_loi = loi->Dimension_loi();
  const int attendue = famille->axi ? 3 : 2;
  KV_VERIF(dim_loi == attendue || dim_loi == 4,
           "\n Erreur, la loi de comportement a utiliser avec des " << famille->classe << "s"
               << (famille->axi ? " doit etre de type 3D, \n ici elle est de type = "
                                : " doit etre de type 2D, \n ici elle est de type = ")
               << dim_loi << "D !!! " << std::endl);
  Associe_loi(loi, pt_nombres->nbi, pti_meca);
}

int ElemMemb2D::TestComplet()
{
  int res = ElemMeca::TestComplet();
  if (!famille->axi) {
    const Tableau<Epai>* t = Tab_epais_const();
    if (t == nullptr || t->Taille() == 0 || (*t)(1).epaisseur0 == Element::epaisseur_defaut) {
      std::cout << "\n l'epaisseur de l'element triangulaire n'est pas defini  \n";
      res = 0;
    }
  }
  const std::string sans_noeuds = std::string("\n les noeuds de l'element ") + famille->element +
                                  " ne sont pas defini  \n";
  if (!Noeuds_et_positions(sans_noeuds, "\n les ddls Xi  des noeuds de la facette ne sont pas defini  \n",
                           famille->classe))
    res = 0;
  return res;
}

Element* ElemMemb2D::Complete(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD)
{
  // the axisymmetric elements have no complement of their own
  if (!famille->axi) {
    const std::string& mot = bloc.Nom(1);
    if (mot == "epaisseurs") {
      Complete_epaisseur(bloc, lesFonctionsnD);
      return this;
    }
    if (mot == "stabilisation_transvers_membrane_biel_") Stockage_stabilisation();
  }
  return Complete_ElemMeca(bloc, lesFonctionsnD);
}

void ElemMemb2D::Complete_epaisseur(const BlocGen& bloc, LesFonctions_nD* lesFonctionsnD)
{
  Tableau<Epai>& tab = *Tab_epais();
  const int nbi = pt_nombres->nbi;
  tab.Change_taille(nbi);
  if (bloc.DimNom() < 2 || bloc.Nom(2) == "_") {
    const double e = bloc.Val(1);
    for (int i = 1; i <= nbi; i++) tab(i) = Epai(e, e, e);
    return;
  }
  const std::string& nom = bloc.Nom(2);
  KV_VERIF(lesFonctionsnD != nullptr && lesFonctionsnD->Existe(nom),
           "\n *** erreur dans la definition de l'epaisseur via la fonction nD "
               << nom << ", a priori cette fonction n'est pas disponible!! "
               << "\n " << famille->classe << "::Complete(...)" << std::endl);
  Fonction_nD* f = lesFonctionsnD->Trouve(nom);
  KV_VERIF(f->NbComposante() == 1, "\n *** erreur dans la definition de l'epaisseur via la fonction nD "
                                       << nom << ", la fonction ramene  " << f->NbComposante()
                                       << " composantes !! au lieu d'une seule valeur !"
                                       << "\n " << famille->classe << "::Complete(...)" << std::endl);
  // taken on the initial shape, where the current and the initial positions are one
  KV_VERIF(f->Depend_M0() < 0 || f->Depend_M() < 0,
           "\n *** erreur dans le calcul de l'epaisseur via la fonction nD "
               << nom << ", cette fonction ne depend pas seulement des coordonnees initiales ! "
               << "(arguments admis: X1 X2 X3, ou X1_t0 X2_t0 X3_t0, evalues sur la forme initiale)"
               << "\n " << famille->classe << "::Complete(...)" << std::endl);
  // The element has one thickness: the mean of the point values weighted by the points'
  // areas on the initial shape (weight x Jacobian), so that the integral of the thickness
  // over the element is the rule's.
  const ElemGeomC0& geom = ElementGeometrie(X1);
  Tableau<Coordonnee> position(1);
  double somme = 0., aire = 0.;
  for (int j = 1; j <= nbi; j++) {
    bool erreur = false;
    position(1) = CoordPtInteg(TEMPS_0, X1, j, erreur);
    KV_VERIF(!erreur, "\n *** erreur dans le calcul des coordonnees du point d'integration "
                          << j << ", on ne peut pas initialiser l'epaisseur "
                          << "\n " << famille->classe << "::Complete(...)" << std::endl);
    const Tableau<double>& v = *f->Val_FnD_Evoluee(nullptr, &position, nullptr);
    const Mat_pleine& dphi = geom.TaDphi()(j);
    double a[2][3] = {{0., 0., 0.}, {0., 0., 0.}};
    for (int r = 1; r <= dphi.Nb_colonne() && r <= Nombre_noeud(); r++) {
      const Coordonnee& X = Tab_noeud_const()(r)->Coord0();
      for (int al = 0; al < 2; al++)
        for (int c = 1; c <= X.Dimension() && c <= 3; c++) a[al][c - 1] += dphi(al + 1, r) * X(c);
    }
    const double n1 = a[0][1] * a[1][2] - a[0][2] * a[1][1], n2 = a[0][2] * a[1][0] - a[0][0] * a[1][2],
                 n3 = a[0][0] * a[1][1] - a[0][1] * a[1][0];
    const double w = geom.TaWi()(j) * std::sqrt(n1 * n1 + n2 * n2 + n3 * n3);
    somme += w * v(1);
    aire += w;
  }
  KV_VERIF(aire > 0., "\n *** erreur: l'element " << num_elt << " a une aire initiale nulle, on ne peut pas"
                                                  << " initialiser son epaisseur via la fonction nD " << nom
                                                  << "\n " << famille->classe << "::Complete(...)" << std::endl);
  const double e = somme / aire;
  for (int j = 1; j <= nbi; j++) tab(j) = Epai(e, e, e);
}

void ElemMemb2D::Stockage_stabilisation()
{
  // one matrix and one vector for the kind, created by its first element that asks
  Mat_pleine** mat = Mat_stab();
  Vecteur** vec = Vec_stab();
  if (mat == nullptr || vec == nullptr) return;
  const int n = residu->Taille();
  if (*mat == nullptr) *mat = new Mat_pleine(n, n, 0.);
  if (*vec == nullptr) *vec = new Vecteur(n);
  raid_stab = *mat;
  residu_stab = *vec;
}

Element* ElemMemb2D::Complet_Hourglass(LoiAbstraiteGeneral* loi, const BlocGen& bloc)
{
  memb2d::DonnCom& d = don_com();
  const bool quad_axi = famille->axi && !famille->triangle;
  // A kind that integrates fully has no hourglass rule: the control is switched off without
  // building an internal element (one of the host's own kind would share its storage).
  // The axisymmetric quadrangles keep the request.
  if (d.geom_hourg == nullptr && !quad_axi) {
    type_stabHourglass = STABHOURGLASS_NON_DEFINIE;
    return this;
  }
  const std::string variante = (!famille->triangle && id_interpol == QUADRATIQUE) ? "_cm9pti" : "";
  const ElemGeomC0& geom = d.geom_hourg != nullptr ? *d.geom_hourg : *d.geom_princ;
  Init_hourglass_comp(geom, variante, loi, bloc);
  Epaisseur_elements_hourglass();
  return this;
}

void ElemMemb2D::Epaisseur_elements_hourglass()
{
  for (int k = 1; k <= tab_elHourglass.Taille(); k++) {
    ElemMemb2D* e = dynamic_cast<ElemMemb2D*>(tab_elHourglass(k));
    if (e == nullptr || e->pt_nombres == nullptr) continue;
    Tableau<Epai>* t = e->Tab_epais();
    if (t == nullptr) continue;
    t->Change_taille(e->pt_nombres->nbi);
    for (int i = 1; i <= t->Taille(); i++) (*t)(i) = Epai(1., 1., 1.);
  }
}

// ---------------------------------------------------------------------------------------
// The thickness quantities of the plane and membrane elements
// ---------------------------------------------------------------------------------------

List_io<TypeQuelconque> ElemMemb2D::Types_particuliers_epaisseur(bool absolue) const
{
  List_io<TypeQuelconque> li = ElemMeca::Les_types_particuliers_internes(absolue);
  const Grandeur_scalaire_double s(0.);
  for (EnumTypeQuelconque e : {EPAISSEUR_MOY_INITIALE, EPAISSEUR_MOY_FINALE, EPAISSEUR_INITIALE, EPAISSEUR_FINALE})
    li.push_back(TypeQuelconque(e, SIG11, s));
  return li;
}

void ElemMemb2D::Grandeur_particuliere_epaisseur(bool absolue, List_io<TypeQuelconque>& liTQ, int iteg)
{
  ElemMeca::Grandeur_particuliere(absolue, liTQ, iteg);
  const Tableau<Epai>& tab = *Tab_epais();
  for (TypeQuelconque& q : liTQ) {
    const TypeQuelconque_enum_etendu& e = q.EnuTypeQuelconque();
    if (!e.Nom_vide()) continue;  // a quantity the user named is not the element's
    double valeur;
    switch (e.EnumTQ()) {
      case EPAISSEUR_MOY_INITIALE: valeur = H_moy_commun(TEMPS_0); break;
      case EPAISSEUR_MOY_FINALE: valeur = H_moy_commun(TEMPS_tdt); break;
      case EPAISSEUR_INITIALE: valeur = tab(iteg).epaisseur0; break;
      case EPAISSEUR_FINALE: valeur = tab(iteg).epaisseur_tdt; break;
      default: continue;
    }
    *static_cast<Grandeur_scalaire_double*>(q.Grandeur_pointee())->ConteneurDouble() = valeur;
    q.Active();
  }
}
