// SFE metric: facet containers by quantity, construction, copy, assignment, release, the
// records pointed at the facet, and the display.

#include "kinematics/Met_Sfe1.h"

#include <iostream>

#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// The quantities with a facet container, in the order of their creation.
const Enum_variable_metrique quantites_Sfe1[] = {
    iM0, iMt, iMtdt, idMt, idMtdt, igiB_0, igiB_t, igiB_tdt, igiH_0, igiH_t, igiH_tdt,
    igijBB_0, igijBB_t, igijBB_tdt, igijHH_0, igijHH_t, igijHH_tdt, id_giB_t, id_giB_tdt,
    id_giH_t, id_giH_tdt, id_gijBB_t, id_gijBB_tdt, id_gijHH_t, id_gijHH_tdt, id_jacobien_t,
    id_jacobien_tdt};

// The table owns the tensors behind its raw pointers, so each is deleted before the resize drops
// the pointers. The table ends at size 0, which Existe_Sfe1 reads as absent and which makes a
// second call do nothing.
template <class T> void VideSfe(Tableau<T*>& t)
{
  for (int e = 1; e <= t.Taille(); e++) delete t(e);
  t.Change_taille(0);
}

// New owned tensors equal to those of s.
void CopieTenseurs(Tableau<TenseurBB*>& c, const Tableau<TenseurBB*>& s)
{
  // The old tensors of c are deleted first, so c and s must be different tables: with the same
  // one, the source would be gone before being copied. Entries of s are dereferenced, hence must
  // be non-null, as Creation_Sfe1 leaves them.
  VideSfe(c);
  c.Change_taille(s.Taille());
  for (int e = 1; e <= s.Taille(); e++) c(e) = NevezTenseurBB(*s(e));
}

void CopieTenseurs(Tableau<TenseurHH*>& c, const Tableau<TenseurHH*>& s)
{
  VideSfe(c);
  c.Change_taille(s.Taille());
  for (int e = 1; e <= s.Taille(); e++) c(e) = NevezTenseurHH(*s(e));
}

// Curvature variant of an SFE interpolation; any other interpolation stops.
void Variante(Enum_interpol enu, Met_Sfe1::Pt_courbure& c, Met_Sfe1::Pt_dcourbure& dc,
              Met_Sfe1::Pt_test_courbure_anormale& t)
{
  // The three pointers are set together in each case, so that the curvature, its variation and the
  // abnormal-curvature test come from the same variant. A new interpolation has to be added to one
  // of these groups, or the constructor stops on it.
  switch (enu)
  {
    case SFE1: case QSFE1: case SFE1_3D:
      c = &Met_Sfe1::Courbure2;
      dc = &Met_Sfe1::Dcourbure2;
      t = &Met_Sfe1::Test_courbure_anormale2;
      break;
    case SFE2: case SFE2_3D:
      c = &Met_Sfe1::Courbure3;
      dc = &Met_Sfe1::Dcourbure3;
      t = &Met_Sfe1::Test_courbure_anormale3;
      break;
    case SFE3: case QSFE3: case SFE3_3D: case SFE3C: case SFE3C_3D:
      c = &Met_Sfe1::Courbure4;
      dc = &Met_Sfe1::Dcourbure4;
      t = &Met_Sfe1::Test_courbure_anormale4;
      break;
    default:
      std::cout << "\n erreur!!! cas d'interpolation sfe non connu, cas = " << Nom_interpol(enu)
                << "\n Met_Sfe1::Met_Sfe1 (..." << std::endl;
      Sortie(1);
  }
}

}  // namespace

// ---------------------------------------------------------------------------- record

void Met_Sfe1::Courbure_t_tdt::Mise_a_jour_grandeur(
    BaseB* aiB_0_, BaseH* aiH_0_, BaseB* aiB_t_, BaseH* aiH_t_, BaseB* aiB_tdt_,
    BaseH* aiH_tdt_, TenseurBB* aijBB_0_, TenseurHH* aijHH_0_, TenseurBB* aijBB_t_,
    TenseurHH* aijHH_t_, TenseurBB* aijBB_tdt_, TenseurHH* aijHH_tdt_, Tenseur_ns2BB* curb_t_,
    Tenseur_ns2BB* curb_tdt_, Tenseur_ns2BB* curb_0_, double* ajacobien_tdt_,
    double* ajacobien_t_, double* ajacobien_0_)
{
  // Only addresses are stored: the metric keeps ownership, and the record must be refreshed
  // whenever a container is re-created. Watch the argument order: the curvatures come as t, tdt, 0
  // and the Jacobians as tdt, t, 0. As the pointers within each group share a type, the compiler
  // would accept a swap.
  aiB_0 = aiB_0_;
  aiH_0 = aiH_0_;
  aiB_t = aiB_t_;
  aiH_t = aiH_t_;
  aiB_tdt = aiB_tdt_;
  aiH_tdt = aiH_tdt_;
  aijBB_0 = aijBB_0_;
  aijHH_0 = aijHH_0_;
  aijBB_t = aijBB_t_;
  aijHH_t = aijHH_t_;
  aijBB_tdt = aijBB_tdt_;
  aijHH_tdt = aijHH_tdt_;
  curb_t = curb_t_;
  curb_tdt = curb_tdt_;
  curb_0 = curb_0_;
  ajacobien_tdt = ajacobien_tdt_;
  ajacobien_t = ajacobien_t_;
  ajacobien_0 = ajacobien_0_;
}

// ---------------------------------------------------------------------------- construction

Met_Sfe1::Met_Sfe1()
  : Met_abstraite(), tab_vec_unitaire(3), norme_N_t(0.), norme_N_tdt(0.), N_alpha_0(2, CoordonneeB(3)),
    N_alpha_t(2, CoordonneeB(3)), N_alpha_tdt(2, CoordonneeB(3)), nbNoeudFacette(0),
    avec_ddl_epaisseur(false), epais(0., 0., 0.), type_calcul_jacobien(1), ajacobien_0(0.),
    ajacobien_t(0.), ajacobien_tdt(0.), pt_courbure(&Met_Sfe1::Courbure2),
    pt_dcourbure(&Met_Sfe1::Dcourbure2), pt_test_courbure_anormale(&Met_Sfe1::Test_courbure_anormale2),
    tab_coor_patch(6)
{
  // No facet container is created here, so the records set up next receive null pointers for the
  // bases and the metric tensors, but valid addresses for the curvatures and Jacobians, which are
  // plain members.
  Init_vecteurs_unitaires();
  Init_conteneur_de_retour_pourFacette();
}

// Three base vectors mean that the thickness is an unknown, with one extra dof per facet node.
// With 3 facet nodes, nbvec = 3 gives the base metric 3 extra dofs and nbvec = 2 gives none. The
// curvature variations are sized on the position dofs alone.
Met_Sfe1::Met_Sfe1(const DdlElement& tab, int nbvec, const Tableau<Enum_variable_metrique>& tabv,
                   Enum_interpol enu_interpol, int nb_noeud_facette)
  : Met_abstraite(3, nbvec, tab, tabv, nb_noeud_facette, (nbvec == 3) ? nb_noeud_facette : 0),
    tab_vec_unitaire(3), dcurb_t(tab.NbDdl_famille(X1)), dcurb_tdt(tab.NbDdl_famille(X1)),
    norme_N_t(0.), norme_N_tdt(0.), N_alpha_0(2, CoordonneeB(3)), N_alpha_t(2, CoordonneeB(3)),
    N_alpha_tdt(2, CoordonneeB(3)), nbNoeudFacette(nb_noeud_facette), avec_ddl_epaisseur(nbvec == 3),
    epais(0., 0., 0.), type_calcul_jacobien(1), ajacobien_0(0.), ajacobien_t(0.), ajacobien_tdt(0.),
    pt_courbure(nullptr), pt_dcourbure(nullptr), pt_test_courbure_anormale(nullptr), tab_coor_patch(6)
{
  // Reads avec_ddl_epaisseur and nbNoeudFacette, set in the initialiser list, and must precede the
  // filling of the records, which take the addresses of the containers created here.
  AllocSfe1();
  Init_vecteurs_unitaires();
  Variante(enu_interpol, pt_courbure, pt_dcourbure, pt_test_courbure_anormale);
  Init_conteneur_de_retour_pourFacette();
}

Met_Sfe1::Met_Sfe1(const Met_Sfe1& a)
  : Met_abstraite(a), tab_vec_unitaire(3), curb_0(a.curb_0), curb_t(a.curb_t), curb_tdt(a.curb_tdt),
    dcurb_t(a.dcurb_t), dcurb_tdt(a.dcurb_tdt), N_0(a.N_0), N_t(a.N_t), N_tdt(a.N_tdt),
    norme_N_t(a.norme_N_t), norme_N_tdt(a.norme_N_tdt), N_alpha_0(a.N_alpha_0), N_alpha_t(a.N_alpha_t),
    N_alpha_tdt(a.N_alpha_tdt), nbNoeudFacette(a.nbNoeudFacette), avec_ddl_epaisseur(a.avec_ddl_epaisseur),
    epais(0., 0., 0.), type_calcul_jacobien(a.type_calcul_jacobien), ajacobien_0(a.ajacobien_0),
    ajacobien_t(a.ajacobien_t), ajacobien_tdt(a.ajacobien_tdt), d_ajacobien_t(a.d_ajacobien_t),
    d_ajacobien_tdt(a.d_ajacobien_tdt), pt_courbure(a.pt_courbure), pt_dcourbure(a.pt_dcourbure),
    pt_test_courbure_anormale(a.pt_test_courbure_anormale), tab_coor_patch(6)
{
  // The base part has already been copied by the initialiser list, which matters because this call
  // consults tab_var to decide which tensor tables to duplicate.
  Copie_metSfe1(a);
  Init_vecteurs_unitaires();
  // The records are rebuilt and not copied from a, since those of a point to the containers and
  // members of a.
  Init_conteneur_de_retour_pourFacette();
}

Met_Sfe1::~Met_Sfe1()
{
  // Releases what tab_var lists. The tables emptied again afterwards hold raw pointers, so a table
  // filled for a quantity that is not in the list would otherwise keep its tensors allocated.
  DeallocSfe1();
  // tables of owned tensors left by a partial list
  VideSfe(d_aijBB_t); VideSfe(d_aijBB_tdt); VideSfe(d_aijHH_t); VideSfe(d_aijHH_tdt);
}

void Met_Sfe1::Init_vecteurs_unitaires()
{
  for (int i = 1; i <= 3; i++)
  {
    // e is a reference into the table, so the writes below set the i-th unit vector itself: for i
    // = 2 it becomes (0, 1, 0).
    Coordonnee3& e = tab_vec_unitaire(i);
    e.Zero();
    e(i) = 1.;
  }
  if (indi.Taille() != 5)
  {
    indi.Change_taille(5);
    // Cyclic index table: indi(i+1) and indi(i+2) give the two indices that follow i, without a
    // modulo. For i = 2 they are 3 and 1; for i = 3 they are 1 and 2.
    indi(1) = 1; indi(2) = 2; indi(3) = 3; indi(4) = 1; indi(5) = 2;
  }
}

// A source seen as Met_abstraite gives no access to facet containers, so this form stops the
// program instead of copying only the base part.
Met_abstraite& Met_Sfe1::operator=(const Met_abstraite&)
{
  std::cout << "\n erreur , l operateur d affectation a utiliser  doit etre celui explicite "
            << " de la classe Met_Sfe1 \n"
            << " Met_abstraite& Met_Sfe1::operator= (const Met_abstraite& met) \n";
  Sortie(1);
}

Met_Sfe1& Met_Sfe1::operator=(const Met_Sfe1& a)
{
  // Needed for more than speed: copying the tensor tables onto themselves would delete the tensors
  // before reading them.
  if (this == &a) return *this;
  // Comes before Copie_metSfe1, which looks up the quantities in this object's tab_var and so
  // needs the list of a to be in place.
  Met_abstraite::operator=(a);
  nbNoeudFacette = a.nbNoeudFacette;
  Copie_metSfe1(a);
  Init_vecteurs_unitaires();
  curb_0 = a.curb_0; curb_t = a.curb_t; curb_tdt = a.curb_tdt;
  dcurb_t = a.dcurb_t; dcurb_tdt = a.dcurb_tdt;
  N_0 = a.N_0; N_t = a.N_t; N_tdt = a.N_tdt;
  norme_N_t = a.norme_N_t; norme_N_tdt = a.norme_N_tdt;
  N_alpha_0 = a.N_alpha_0; N_alpha_t = a.N_alpha_t; N_alpha_tdt = a.N_alpha_tdt;
  ajacobien_0 = a.ajacobien_0; ajacobien_t = a.ajacobien_t; ajacobien_tdt = a.ajacobien_tdt;
  // The size of these two tables also tells whether the quantity exists, so assigning them carries
  // over both the values and the presence or absence seen by Existe_Sfe1.
  d_ajacobien_t = a.d_ajacobien_t;
  d_ajacobien_tdt = a.d_ajacobien_tdt;
  type_calcul_jacobien = a.type_calcul_jacobien;
  // the containers may have been re-created: the records follow them
  Init_conteneur_de_retour_pourFacette();
  return *this;
}

void Met_Sfe1::ChangeTypeCalculJacobien(int type)
{
  // Checked before the member is touched, so a value outside 1 to 3 is never stored.
  if (type < 1 || type > 3)
  {
    std::cout << "\n erreur a l'affectation du type de calcul de jacobien pour les elements sfe"
              << " le nouveau type demande est " << type << " alors que seuls les types 1 2 et 3 "
              << " sont actuellement definis ";
    Sortie(1);
  }
  type_calcul_jacobien = type;
}

// ---------------------------------------------------------------------------- storage

int Met_Sfe1::Nbddl_X_sfe() const { return tab_ddl.NbDdl_famille(X1); }

int Met_Sfe1::Nbddl_tot_sfe() const
{
  // Position dofs come from the layout table, thickness dofs from the facet alone. With 18
  // position dofs and 3 facet nodes the total is 21 when the thickness is an unknown, and 18
  // otherwise.
  return Nbddl_X_sfe() + (avec_ddl_epaisseur ? nbNoeudFacette : 0);
}

bool Met_Sfe1::Existe_Sfe1(Enum_variable_metrique val) const
{
  // Reports what is really allocated, whatever tab_var says. A new facet quantity needs a case
  // here, in Creation_Sfe1 and in Liberation_Sfe1, an entry in quantites_Sfe1 and a line in
  // Copie_metSfe1; if one is left out, the default branches ignore it silently.
  switch (val)
  {
    case iM0: return P0 != nullptr;
    case iMt: return Pt != nullptr;
    case iMtdt: return Ptdt != nullptr;
    case idMt: return d_Pt != nullptr;
    case idMtdt: return d_Ptdt != nullptr;
    case igiB_0: return aiB_0 != nullptr;
    case igiB_t: return aiB_t != nullptr;
    case igiB_tdt: return aiB_tdt != nullptr;
    case igiH_0: return aiH_0 != nullptr;
    case igiH_t: return aiH_t != nullptr;
    case igiH_tdt: return aiH_tdt != nullptr;
    case igijBB_0: return aijBB_0 != nullptr;
    case igijBB_t: return aijBB_t != nullptr;
    case igijBB_tdt: return aijBB_tdt != nullptr;
    case igijHH_0: return aijHH_0 != nullptr;
    case igijHH_t: return aijHH_t != nullptr;
    case igijHH_tdt: return aijHH_tdt != nullptr;
    case id_giB_t: return d_aiB_t != nullptr;
    case id_giB_tdt: return d_aiB_tdt != nullptr;
    case id_giH_t: return d_aiH_t != nullptr;
    case id_giH_tdt: return d_aiH_tdt != nullptr;
    // The variation tables are direct members and not pointers, so a non-zero size stands for
    // existence from here on.
    case id_gijBB_t: return d_aijBB_t.Taille() != 0;
    case id_gijBB_tdt: return d_aijBB_tdt.Taille() != 0;
    case id_gijHH_t: return d_aijHH_t.Taille() != 0;
    case id_gijHH_tdt: return d_aijHH_tdt.Taille() != 0;
    case id_jacobien_t: return d_ajacobien_t.Taille() != 0;
    case id_jacobien_tdt: return d_ajacobien_tdt.Taille() != 0;
    default: return false;
  }
}

void Met_Sfe1::Creation_Sfe1(Enum_variable_metrique val)
{
  // Two sizes are used below: nx for quantities that depend on the node positions only, ntot for
  // those that also vary with the thickness dofs.
  const int nx = Nbddl_X_sfe();
  const int ntot = Nbddl_tot_sfe();
  const int nbvec = nbvec_base;
  switch (val)
  {
    case iM0: P0.Cree(); break;
    case iMt: Pt.Cree(); break;
    case iMtdt: Ptdt.Cree(); break;
    case idMt: d_Pt.Cree(nx); break;
    case idMtdt: d_Ptdt.Cree(nx); break;
    case igiB_0: aiB_0.Cree(3, nbvec, 0.); break;
    case igiB_t: aiB_t.Cree(3, nbvec, 0.); break;
    case igiB_tdt: aiB_tdt.Cree(3, nbvec, 0.); break;
    case igiH_0: aiH_0.Cree(3, nbvec, 0.); break;
    case igiH_t: aiH_t.Cree(3, nbvec, 0.); break;
    case igiH_tdt: aiH_tdt.Cree(3, nbvec, 0.); break;
    // Reset hands the new tensor over to the container, which then owns it; nbvec sets the
    // dimension of the tensor, 2 or 3 according to the base.
    case igijBB_0: aijBB_0.Reset(NevezTenseurBB(nbvec, 0.)); break;
    case igijBB_t: aijBB_t.Reset(NevezTenseurBB(nbvec, 0.)); break;
    case igijBB_tdt: aijBB_tdt.Reset(NevezTenseurBB(nbvec, 0.)); break;
    case igijHH_0: aijHH_0.Reset(NevezTenseurHH(nbvec, 0.)); break;
    case igijHH_t: aijHH_t.Reset(NevezTenseurHH(nbvec, 0.)); break;
    case igijHH_tdt: aijHH_tdt.Reset(NevezTenseurHH(nbvec, 0.)); break;
    case id_giB_t:
      // The variations of the normal and of its two derivatives are created along with those of
      // the base, under the same quantity. They have nx entries where the base has ntot: the
      // thickness dofs do not move the normal.
      d_aiB_t.Reset(new Tableau<BaseB>(ntot, BaseB(3, nbvec, 0.)));
      d_N_t.Reset(new Tableau<CoordonneeB>(nx, CoordonneeB(3)));
      d_N_alpha_t_1.Reset(new Tableau<CoordonneeB>(nx, CoordonneeB(3)));
      d_N_alpha_t_2.Reset(new Tableau<CoordonneeB>(nx, CoordonneeB(3)));
      break;
    case id_giB_tdt:
      d_aiB_tdt.Reset(new Tableau<BaseB>(ntot, BaseB(3, nbvec, 0.)));
      d_N_tdt.Reset(new Tableau<CoordonneeB>(nx, CoordonneeB(3)));
      d_N_alpha_tdt_1.Reset(new Tableau<CoordonneeB>(nx, CoordonneeB(3)));
      d_N_alpha_tdt_2.Reset(new Tableau<CoordonneeB>(nx, CoordonneeB(3)));
      break;
    case id_giH_t: d_aiH_t.Reset(new Tableau<BaseH>(ntot, BaseH(3, nbvec, 0.))); break;
    case id_giH_tdt: d_aiH_tdt.Reset(new Tableau<BaseH>(ntot, BaseH(3, nbvec, 0.))); break;
    case id_gijBB_t: case id_gijBB_tdt:
    {
      Tableau<TenseurBB*>& t = (val == id_gijBB_t) ? d_aijBB_t : d_aijBB_tdt;
      // Empties the table first, so that creating the quantity again does not lose the tensors it
      // already owned.
      VideSfe(t);
      t.Change_taille(ntot);
      // Each entry gets its own tensor; CopieTenseurs relies on this when it dereferences every
      // pointer.
      for (int e = 1; e <= ntot; e++) t(e) = NevezTenseurBB(nbvec, 0.);
      break;
    }
    case id_gijHH_t: case id_gijHH_tdt:
    {
      Tableau<TenseurHH*>& t = (val == id_gijHH_t) ? d_aijHH_t : d_aijHH_tdt;
      VideSfe(t);
      t.Change_taille(ntot);
      for (int e = 1; e <= ntot; e++) t(e) = NevezTenseurHH(nbvec, 0.);
      break;
    }
    case id_jacobien_t: d_ajacobien_t.Change_taille(ntot); break;
    case id_jacobien_tdt: d_ajacobien_tdt.Change_taille(ntot); break;
    default: break;
  }
}

void Met_Sfe1::Liberation_Sfe1(Enum_variable_metrique val)
{
  // Mirror of Creation_Sfe1, case by case. AllocSfe1 calls it for every facet quantity even on a
  // new object, so each release has to accept a container that is still empty.
  switch (val)
  {
    case iM0: P0.Libere(); break;
    case iMt: Pt.Libere(); break;
    case iMtdt: Ptdt.Libere(); break;
    case idMt: d_Pt.Libere(); break;
    case idMtdt: d_Ptdt.Libere(); break;
    case igiB_0: aiB_0.Libere(); break;
    case igiB_t: aiB_t.Libere(); break;
    case igiB_tdt: aiB_tdt.Libere(); break;
    case igiH_0: aiH_0.Libere(); break;
    case igiH_t: aiH_t.Libere(); break;
    case igiH_tdt: aiH_tdt.Libere(); break;
    case igijBB_0: aijBB_0.Libere(); break;
    case igijBB_t: aijBB_t.Libere(); break;
    case igijBB_tdt: aijBB_tdt.Libere(); break;
    case igijHH_0: aijHH_0.Libere(); break;
    case igijHH_t: aijHH_t.Libere(); break;
    case igijHH_tdt: aijHH_tdt.Libere(); break;
    // The normal variations go with the base variation that created them; leaving them would break
    // the pairing that Copie_metSfe1 relies on.
    case id_giB_t: d_aiB_t.Libere(); d_N_t.Libere(); d_N_alpha_t_1.Libere(); d_N_alpha_t_2.Libere(); break;
    case id_giB_tdt:
      d_aiB_tdt.Libere(); d_N_tdt.Libere(); d_N_alpha_tdt_1.Libere(); d_N_alpha_tdt_2.Libere();
      break;
    case id_giH_t: d_aiH_t.Libere(); break;
    case id_giH_tdt: d_aiH_tdt.Libere(); break;
    case id_gijBB_t: VideSfe(d_aijBB_t); break;
    case id_gijBB_tdt: VideSfe(d_aijBB_tdt); break;
    case id_gijHH_t: VideSfe(d_aijHH_t); break;
    case id_gijHH_tdt: VideSfe(d_aijHH_tdt); break;
    case id_jacobien_t: d_ajacobien_t.Change_taille(0); break;
    case id_jacobien_tdt: d_ajacobien_tdt.Change_taille(0); break;
    default: break;
  }
}

void Met_Sfe1::AllocSfe1()
{
  // Starts from an empty state whatever was allocated before, so the creations below never meet an
  // existing container.
  for (Enum_variable_metrique q : quantites_Sfe1) Liberation_Sfe1(q);
  d_epais.Libere();
  // The thickness variations depend on the thickness being an unknown and not on the list of
  // quantities, hence their creation before the test on tab_var. There is one entry per facet
  // node.
  if (avec_ddl_epaisseur) d_epais.Reset(new Tableau<Epai>(nbNoeudFacette));
  if (tab_var.Taille() == 0) return;
  for (Enum_variable_metrique q : quantites_Sfe1)
    if (Existe(tab_var, q)) Creation_Sfe1(q);
}

void Met_Sfe1::DeallocSfe1(Tableau<Enum_variable_metrique>& tab)
{
  // Released whatever the content of tab, even when it is empty, since the thickness variations
  // belong to no listed quantity.
  d_epais.Libere();
  if (tab.Taille() != 0)
    for (Enum_variable_metrique q : quantites_Sfe1)
      if (Existe(tab, q)) Liberation_Sfe1(q);
  ex_impli = Impli();
}

void Met_Sfe1::DeallocSfe1() { DeallocSfe1(tab_var); }

void Met_Sfe1::PlusInitVariables(Tableau<Enum_variable_metrique>& tab)
{
  // Gives the base metric the same count of extra dofs as the constructor does, and does so before
  // the base call that may create containers.
  Change_nbddl_sup_xi(avec_ddl_epaisseur ? nbNoeudFacette : 0);
  Met_abstraite::PlusInitVariables(tab);
  const int n = tab.Taille();
  if (n != 0)
  {
    // marque(k) will tell that entry k of tab led to the creation of a facet container in this
    // call. Quantities that already had one stay unmarked, so their values are kept and they are
    // not listed again.
    Tableau<bool> marque(n, false);
    for (Enum_variable_metrique q : quantites_Sfe1)
      if (Existe(tab, q) && !Existe_Sfe1(q))
      {
        Creation_Sfe1(q);
        // The mark goes to the position that Existe_num returns, a single one for each quantity,
        // so a quantity repeated in tab is added to tab_var at most once.
        marque(Existe_num(tab, q)) = true;
      }
    // a quantity the base metric has just listed is not listed twice
    auto nouvelle = [&](int k) { return marque(k) && (tab_var.Taille() == 0 || Existe_num(tab_var, tab(k)) == 0); };
    // Example: tab holds igiB_t and iMt, both get a new facet container, and the base call has
    // already put igiB_t in tab_var. Both entries are marked, but only iMt passes the test, so nb
    // = 1 and tab_var grows by one.
    int nb = 0;
    for (int k = 1; k <= n; k++)
      if (nouvelle(k)) nb++;
    // The additions are collected before tab_var is resized, because the test reads tab_var:
    // appending during the scan would change the list being searched.
    Tableau<Enum_variable_metrique> ajout(nb);
    for (int k = 1, j = 0; k <= n; k++)
      if (nouvelle(k)) ajout(++j) = tab(k);
    int ancien = tab_var.Taille();
    // Relies on the resize keeping the first ancien entries; the new ones are written after them.
    tab_var.Change_taille(ancien + nb);
    for (int j = 1; j <= nb; j++) tab_var(ancien + j) = ajout(j);
  }
  // The containers just created have new addresses, which the records do not know until this
  // refresh.
  Init_conteneur_de_retour_pourFacette();
}

void Met_Sfe1::Copie_metSfe1(const Met_Sfe1& a)
{
  // Copied first, since it decides whether the thickness variations are taken from a or released.
  avec_ddl_epaisseur = a.avec_ddl_epaisseur;
  if (avec_ddl_epaisseur) d_epais = a.d_epais;
  else d_epais.Libere();
  P0 = a.P0; Pt = a.Pt; Ptdt = a.Ptdt; d_Pt = a.d_Pt; d_Ptdt = a.d_Ptdt;
  aiB_0 = a.aiB_0; aiB_t = a.aiB_t; aiB_tdt = a.aiB_tdt;
  aiH_0 = a.aiH_0; aiH_t = a.aiH_t; aiH_tdt = a.aiH_tdt;
  aijBB_0 = a.aijBB_0; aijBB_t = a.aijBB_t; aijBB_tdt = a.aijBB_tdt;
  aijHH_0 = a.aijHH_0; aijHH_t = a.aijHH_t; aijHH_tdt = a.aijHH_tdt;
  // the normal variations and those of N,a move with the base variation of their time
  d_aiB_t = a.d_aiB_t;
  if (a.d_aiB_t != nullptr)
  {
    d_N_t = a.d_N_t; d_N_alpha_t_1 = a.d_N_alpha_t_1; d_N_alpha_t_2 = a.d_N_alpha_t_2;
  }
  else
  {
    // Without a base variation in a, the dependent variations are dropped here too, so a previous
    // state of this object cannot leave them behind alone.
    d_N_t.Libere(); d_N_alpha_t_1.Libere(); d_N_alpha_t_2.Libere();
  }
  d_aiB_tdt = a.d_aiB_tdt;
  if (a.d_aiB_tdt != nullptr)
  {
    d_N_tdt = a.d_N_tdt; d_N_alpha_tdt_1 = a.d_N_alpha_tdt_1; d_N_alpha_tdt_2 = a.d_N_alpha_tdt_2;
  }
  else
  {
    d_N_tdt.Libere(); d_N_alpha_tdt_1.Libere(); d_N_alpha_tdt_2.Libere();
  }
  d_aiH_t = a.d_aiH_t; d_aiH_tdt = a.d_aiH_tdt;
  // This is the list of the present object, so the base part must have been copied from a
  // beforehand, as both callers do.
  const bool liste = tab_var.Taille() != 0;
  // These tables hold owning raw pointers: a plain assignment would make two metrics delete the
  // same tensors, hence the element-by-element copy. A quantity that is not listed ends with an
  // empty table.
  if (liste && Existe(tab_var, id_gijBB_t)) CopieTenseurs(d_aijBB_t, a.d_aijBB_t); else VideSfe(d_aijBB_t);
  if (liste && Existe(tab_var, id_gijBB_tdt)) CopieTenseurs(d_aijBB_tdt, a.d_aijBB_tdt); else VideSfe(d_aijBB_tdt);
  if (liste && Existe(tab_var, id_gijHH_t)) CopieTenseurs(d_aijHH_t, a.d_aijHH_t); else VideSfe(d_aijHH_t);
  if (liste && Existe(tab_var, id_gijHH_tdt)) CopieTenseurs(d_aijHH_tdt, a.d_aijHH_tdt); else VideSfe(d_aijHH_tdt);
}

void Met_Sfe1::Init_conteneur_de_retour_pourFacette()
{
  // Pointers obtained with get() are null for quantities without a container and go stale when a
  // container is replaced, which is why construction, copy, assignment and PlusInitVariables all
  // end with this method. Addresses of direct members, such as &curb_t, stay valid for the life of
  // the object.
  conteneur_courbure.Mise_a_jour_grandeur(aiB_0.get(), aiH_0.get(), aiB_t.get(), aiH_t.get(), aiB_tdt.get(),
                                          aiH_tdt.get(), aijBB_0.get(), aijHH_0.get(), aijBB_t.get(),
                                          aijHH_t.get(), aijBB_tdt.get(), aijHH_tdt.get(), &curb_t,
                                          &curb_tdt, &curb_0, &ajacobien_tdt, &ajacobien_t, &ajacobien_0);
  // The variation tables are passed by their own address, so the record follows later resizes and
  // sees size 0 when the quantity is absent. The nullptr between the two tables marks a slot for
  // which the facet supplies nothing.
  impliFac.Mise_a_jour_grandeur(aiB_0.get(), aiH_0.get(), aiB_t.get(), aiH_t.get(), aiB_tdt.get(), d_aiB_tdt.get(),
                                aiH_tdt.get(), d_aiH_tdt.get(), aijBB_0.get(), aijHH_0.get(), aijBB_t.get(),
                                aijHH_t.get(), aijBB_tdt.get(), aijHH_tdt.get(), gradVmoyBB_t.get(),
                                gradVmoyBB_tdt.get(), gradVBB_tdt.get(), &d_aijBB_tdt, nullptr, &d_aijHH_tdt,
                                &jacobien_tdt, &jacobien_t, &jacobien_0, &d_jacobien_tdt, &d_gradVmoyBB_t,
                                &d_gradVmoyBB_tdt, &d_gradVBB_t, &d_gradVBB_tdt);
  // This record covers times 0 and t only, so it takes the variations at t, d_aijBB_t, where the
  // next one takes those at t+dt.
  expliFac.Mise_a_jour_grandeur(aiB_0.get(), aiH_0.get(), aiB_t.get(), aiH_t.get(), aijBB_0.get(), aijHH_0.get(),
                                aijBB_t.get(), aijHH_t.get(), gradVmoyBB_t.get(), gradVBB_t.get(), &d_aijBB_t,
                                &jacobien_t, &jacobien_0);
  expli_t_tdtFac.Mise_a_jour_grandeur(aiB_0.get(), aiH_0.get(), aiB_t.get(), aiH_t.get(), aiB_tdt.get(),
                                      aiH_tdt.get(), aijBB_0.get(), aijHH_0.get(), aijBB_t.get(), aijHH_t.get(),
                                      aijBB_tdt.get(), aijHH_tdt.get(), gradVmoyBB_t.get(), gradVmoyBB_tdt.get(),
                                      gradVBB_tdt.get(), &d_aijBB_tdt, &jacobien_tdt, &jacobien_t, &jacobien_0);
  gijHH_0_et_giH_0Fac.Mise_a_jour_grandeur(aiH_0.get(), aijHH_0.get());
  // Only times 0 and t+dt enter this record; it receives neither dual bases nor values at t.
  dynamiqFac.Mise_a_jour_grandeur(aiB_0.get(), aiB_tdt.get(), aijBB_0.get(), aijBB_tdt.get(), &jacobien_tdt,
                                  &jacobien_0);
  // Same arguments in the same order as for impliFac: a change to one list normally has to be
  // carried over to the other.
  flambe_linFac.Mise_a_jour_grandeur(aiB_0.get(), aiH_0.get(), aiB_t.get(), aiH_t.get(), aiB_tdt.get(),
                                     d_aiB_tdt.get(), aiH_tdt.get(), d_aiH_tdt.get(), aijBB_0.get(), aijHH_0.get(),
                                     aijBB_t.get(), aijHH_t.get(), aijBB_tdt.get(), aijHH_tdt.get(),
                                     gradVmoyBB_t.get(), gradVmoyBB_tdt.get(), gradVBB_tdt.get(), &d_aijBB_tdt,
                                     nullptr, &d_aijHH_tdt, &jacobien_tdt, &jacobien_t, &jacobien_0,
                                     &d_jacobien_tdt, &d_gradVmoyBB_t, &d_gradVmoyBB_tdt, &d_gradVBB_t,
                                     &d_gradVBB_tdt);
  umat_contFac.Mise_a_jour_grandeur(aiB_0.get(), aiH_0.get(), aiB_t.get(), aiH_t.get(), aiB_tdt.get(),
                                    aiH_tdt.get(), aijBB_0.get(), aijHH_0.get(), aijBB_t.get(), aijHH_t.get(),
                                    aijBB_tdt.get(), aijHH_tdt.get(), gradVmoyBB_t.get(), gradVmoyBB_tdt.get(),
                                    gradVBB_tdt.get(), &jacobien_tdt, &jacobien_t, &jacobien_0);
  // The four info records combine the point positions M0, Mt and Mtdt with the bases of the facet.
  // infoImpFac and infoExp_tdtFac get the same pointers, at 0 and t+dt, while infoExp_tFac gets
  // those at t.
  infoImpFac.Mise_a_jour_grandeur(M0.get(), Mtdt.get(), aiB_0.get(), aiB_tdt.get(), aiH_0.get(), aiH_tdt.get(),
                                  aijHH_tdt.get(), aijBB_tdt.get(), aijBB_0.get(), aijHH_0.get());
  infoExp_tFac.Mise_a_jour_grandeur(M0.get(), Mt.get(), aiB_0.get(), aiB_t.get(), aiH_0.get(), aiH_t.get(),
                                    aijHH_t.get(), aijBB_t.get(), aijBB_0.get(), aijHH_0.get());
  infoExp_tdtFac.Mise_a_jour_grandeur(M0.get(), Mtdt.get(), aiB_0.get(), aiB_tdt.get(), aiH_0.get(),
                                      aiH_tdt.get(), aijHH_tdt.get(), aijBB_tdt.get(), aijBB_0.get(),
                                      aijHH_0.get());
  info0_t_tdtFac.Mise_a_jour_grandeur(M0.get(), Mt.get(), Mtdt.get(), aiB_0.get(), aiB_t.get(), aiB_tdt.get(),
                                      aiH_0.get(), aiH_t.get(), aiH_tdt.get());
}

// ---------------------------------------------------------------------------- display

void Met_Sfe1::Affiche() const
{
  std::cout << "\n -- 1) info elements de base de la metrique SFE : partie membrane -- ";
  // In each pair of arrays, index k stands for the same time, 0, t or t+dt, so pointers and labels
  // must keep the same order. Quantities that are not allocated have a null pointer and are
  // skipped without a message.
  const BaseB* bB[3] = {aiB_0.get(), aiB_t.get(), aiB_tdt.get()};
  const char* nB[3] = {"\n aiB_0: ", "\n aiB_t: ", "\n aiB_tdt: "};
  for (int k = 0; k < 3; k++)
    if (bB[k] != nullptr) { std::cout << nB[k]; bB[k]->Affiche(); }
  const BaseH* bH[3] = {aiH_0.get(), aiH_t.get(), aiH_tdt.get()};
  const char* nH[3] = {"\n aiH_0: ", "\n aiH_t: ", "\n aiH_tdt: "};
  for (int k = 0; k < 3; k++)
    if (bH[k] != nullptr) { std::cout << nH[k]; bH[k]->Affiche(); }
  const TenseurBB* tB[3] = {aijBB_0.get(), aijBB_t.get(), aijBB_tdt.get()};
  const char* ntB[3] = {"\n aijBB_0: ", "\n aijBB_t: ", "\n aijBB_tdt: "};
  for (int k = 0; k < 3; k++)
    if (tB[k] != nullptr) { std::cout << ntB[k]; tB[k]->Ecriture(std::cout); }
  const TenseurHH* tH[3] = {aijHH_0.get(), aijHH_t.get(), aijHH_tdt.get()};
  const char* ntH[3] = {"\n aijHH_0: ", "\n aijHH_t: ", "\n aijHH_tdt: "};
  for (int k = 0; k < 3; k++)
    if (tH[k] != nullptr) { std::cout << ntH[k]; tH[k]->Ecriture(std::cout); }
  // From here on the values are direct members that exist whatever the list of quantities, so they
  // are printed without a test, even if nothing has been computed yet.
  std::cout << "\n ajacobien_0= " << ajacobien_0 << " ajacobien_t= " << ajacobien_t
            << " ajacobien_tdt= " << ajacobien_tdt;
  std::cout << "\n courbure_0: "; curb_0.Ecriture(std::cout);
  std::cout << "\n courbure_t: "; curb_t.Ecriture(std::cout);
  std::cout << "\n courbure_tdt: "; curb_tdt.Ecriture(std::cout);
  std::cout << "\n normale_0: "; N_0.Affiche(std::cout);
  std::cout << "\n normale_t: "; N_t.Affiche(std::cout);
  std::cout << "\n normale_tdt: "; N_tdt.Affiche(std::cout);
  std::cout << "\n N_0,alpha_1: "; N_alpha_0(1).Affiche(std::cout);
  std::cout << " N_0,alpha_2: "; N_alpha_0(2).Affiche(std::cout);
  std::cout << "\n N_t,alpha_1: "; N_alpha_t(1).Affiche(std::cout);
  std::cout << " N_t,alpha_2: "; N_alpha_t(2).Affiche(std::cout);
  std::cout << "\n N_tdt,alpha_1: "; N_alpha_tdt(1).Affiche(std::cout);
  std::cout << " N_tdt,alpha_2: "; N_alpha_tdt(2).Affiche(std::cout);
  std::cout << "\n epaisseurs: " << " " << epais.epaisseur0 << " " << epais.epaisseur_t << " "
            << epais.epaisseur_tdt << " ";
  std::cout << "\n -- fin info elements de metrique sfe : partie membrane--" << std::flush;
  std::cout << "\n -- 2) info elements de base de la metrique SFE : partie dans l'epaisseur (via la courbure) -- ";
  // The base class prints its own containers, those of the point in the thickness, after the facet
  // values above.
  Met_abstraite::Affiche();
  std::cout << "\n -- fin info elements de base de la metrique SFE : partie dans l'epaisseur (via la courbure) -- "
            << std::flush;
}
