// Assembly of the external loads of the current step: right-hand side and, in an implicit
// step, the stiffness of the loads that follow the deformation.

#include <iostream>
#include <string>

#include "Resolin/Mat_abstraite.h"
#include "Resolin/Mat_pleine.h"
#include "boundary/ElFrontiere.h"
#include "conditions/Charge.h"
#include "control/ParaAlgoControle.h"
#include "elements/Element.h"
#include "enums/Enum_ddl.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/Vecteur.h"
#include "nodes/DdlElement.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"

namespace {

const char* const tete_globale =
    "\n *** erreur en retour de l'utilisation d'une fonction nD avec grandeur(s) globale(s)";

// Kind texts of the messages.
const char* const txt_ponct = " cas des forces ponctuelles sur la ref: ";
const char* const txt_torseur = " cas des torseurs de forces ponctuelles sur la ref: ";
const char* const txt_torseur_dep = " cas des des torseurs de  ponctuelles sur la ref: ";
const char* const txt_surf = " cas des forces surfaciques sur la ref: ";
const char* const txt_presdir = " cas des des pression unidirectionnelle sur la ref: ";
const char* const txt_lin = " cas des des forces lineiques sur la ref: ";
const char* const txt_lin_suiv = " cas des des forces lineiques suiveuses sur la ref: ";
const char* const txt_vol = "";

// Values of a function of global quantities only.
const Tableau<double>& Valeurs_globales(Fonction_nD& f) { return *f.Valeur_pour_variables_globales(); }

// Scales the vector F by the values v of a function without own variables: one value for
// the whole vector, else one per active component.
void Applique_globale(const Tableau<double>& v, Coordonnee& F, int dima, const char* texte, const std::string& nom_ref)
{
  // The size 1 is tested first, so a single value scales the whole vector in any dimension.
  if (v.Taille() == 1)
  {
    F *= v(1);
    return;
  }
  if (v.Taille() != dima)
  {
    std::cout << tete_globale << texte << nom_ref
              << " en retour, le nombre de composante est different de 1 et la dimension de l'espace : " << dima
              << std::endl;
    Sortie(1);
  }
  // With v = (2, 0.5), F = (3, 4) becomes (6, 2). In axisymmetry dima is one less than the
  // dimension, and the last component is left alone.
  for (int c = 1; c <= dima; ++c) F(c) *= v(c);
}

// The block's function, null when it names none.
template <class B>
Fonction_nD* Fonction_du_bloc(const B& bloc, LesFonctions_nD* lesFonctionsnD)
{
  // An empty name means that the block has no function, and callers must accept the null pointer.
  return bloc.NomF_charge().empty() ? nullptr : lesFonctionsnD->Trouve(bloc.NomF_charge());
}

// The block's curve, null when it names none.
template <class B>
Courbe1D* Courbe_du_bloc(const B& bloc, LesCourbes1D* lesCourbes1D)
{
  return bloc.NomCourbeCharge().empty() ? nullptr : lesCourbes1D->Trouve(bloc.NomCourbeCharge());
}

// Vector of a force block at entry i.
template <class B>
void Valeur_vecteur(const B& bloc, int i, double t, LesCourbes1D* lesCourbes1D, int dima, Coordonnee& F)
{
  // Champ 1 holds one vector per entry of the reference and Champ 2 one curve per component and
  // per entry. Any other value is a single vector, read at entry 1 whatever i is.
  if (bloc.Champ() == 1)
    F = bloc.Vect_de_coordonnee(i);
  else if (bloc.Champ() == 2)
  {
    // F is reused from one entry to the next. Only dima components are filled below, so without
    // the zeroing the last one would keep an old value in axisymmetry.
    F.Change_dim(ParaGlob::Dimension());
    F.Zero();
    for (int c = 1; c <= dima; ++c) F(c) = lesCourbes1D->Trouve(bloc.Nom_vect(i, c))->Valeur(t);
  }
  else
  {
    // a component named instead of a number follows that curve of time
    F = bloc.Vect_de_coordonnee(1);
    // The text NULL, not a null pointer, marks a component given as a number; the value copied
    // from the block then stays.
    for (int c = 1; c <= dima; ++c)
      if (bloc.Nom_vect(1, c) != "NULL") F(c) = lesCourbes1D->Trouve(bloc.Nom_vect(1, c))->Valeur(t);
  }
}

// Point kinds: a function of the position alone scales F at the node position M.
void Applique_position(Fonction_nD& f, const Coordonnee& M, Coordonnee& F, int dima, const char* texte_comp,
                       const char* texte_dep, const std::string& nom_ref)
{
  // Three cases: a function that does not depend on the position leaves F as it is, one whose only
  // variables are the dima coordinates scales it, and anything else stops the run with a message.
  if (f.Depend_M() == 0) return;
  if (f.Depend_M() < 0 && f.Nom_variables().Taille() == dima)
  {
    // The function is evaluated at a single point. It takes no scalar and no tensor, so those two
    // arrays are passed empty.
    Tableau<double> scalaires;
    Tableau<Coordonnee> points(1, M);
    Tableau<TenseurBB*> tenseurs;
    const Tableau<double>& v = *f.Val_FnD_Evoluee(&scalaires, &points, &tenseurs);
    if (v.Taille() == 1)
      F *= v(1);
    else if (v.Taille() == dima)
      for (int c = 1; c <= dima; ++c) F(c) *= v(c);
    else
    {
      std::cout << tete_globale << texte_comp << nom_ref
                << " en retour, le nombre de composante est different de 1 ou de la dimension de l'espace : " << dima
                << std::endl;
      Sortie(1);
    }
    return;
  }
  std::cout << "\n *** erreur en retour de l'utilisation d'une fonction nD utilisant les coordonnees du point"
            << texte_dep << nom_ref
            << " actuellement la fonction doit avoir uniquement comme parametres, les coordonnees du point et "
               "eventuellement des variables globales "
            << "\n fonction nD: ";
  f.Affiche(0);
  std::cout << std::endl;
  Sortie(1);
}

// Adds m F at the position unknowns of the node when X1 takes part in the case.
void Assemble_point(const Noeud& noe, const Coordonnee& F, double m, int dima, int cas, Vecteur& vecglob)
{
  // The existence test comes first because the tests on the next line all ask about X1.
  if (!noe.Existe_ici(X1)) return;
  // X1 speaks for the whole node: if it is outside the case, out of service or not a variable, no
  // component of the force is added.
  if (noe.Pointeur_assemblage(X1, cas) == -1 || !noe.En_service(X1) || !noe.UneVariable(X1)) return;
  for (int c = 1; c <= dima; ++c)
  {
    // Relies on the position unknowns following X1 one by one in the enumeration: c = 1 gives X1
    // itself and c = 3 the unknown two places further.
    const Enum_ddl e = static_cast<Enum_ddl>(static_cast<int>(X1) + c - 1);
    // Each component has its own place in the global vector, and -1 means it has none in this
    // case, so it is skipped without stopping the others.
    const int p = noe.Pointeur_assemblage(e, cas);
    if (p != -1) vecglob(p) += F(c) * m;
  }
}

// The coordinates at the end of the step when the node has them, else the initial ones. It returns
// a reference into the node, so the node must outlive its use.
const Coordonnee& Position_tdt(const Noeud& noe) { return noe.ExisteCoord2() ? *noe.Coord2() : noe.Coord0(); }

}  // namespace

bool Charge::ChargeSMembreRaideur_Im_mecaSolid(Assemblage& assemb, LesMaillages* lesMail, LesReferences* lesRef,
                                               Vecteur& vecglob, Mat_abstraite& matglob, Assemblage_matrice assembMat,
                                               const ParaAlgoControle& pa, LesCourbes1D* lesCourbes1D,
                                               LesFonctions_nD* lesFonctionsnD)
{
  return Efforts_externes(true, assemb, lesMail, lesRef, vecglob, &matglob, assembMat, pa, lesCourbes1D,
                          lesFonctionsnD);
}

// The matrix and its assembly method are null here; the false flag keeps Efforts_externes from
// using either of them.
bool Charge::ChargeSecondMembre_Ex_mecaSolid(Assemblage& assemb, LesMaillages* lesMail, LesReferences* lesRef,
                                             Vecteur& vecglob, const ParaAlgoControle& pa,
                                             LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD)
{
  return Efforts_externes(false, assemb, lesMail, lesRef, vecglob, nullptr, nullptr, pa, lesCourbes1D,
                          lesFonctionsnD);
}

// Goes through the load kinds one after the other. For each block it finds the reference and the
// curve, skips the block if it is not active at the current time, works out the multiplier, then
// loops on the entries and assembles each one. The global vector and matrix are not reset here, so
// the caller must hand them over in the state the loads are to be added to. False is returned when
// an error was caught that is not a final stop.
bool Charge::Efforts_externes(bool implicite, Assemblage& assemb, LesMaillages* lesMail, LesReferences* lesRef,
                              Vecteur& vecglob, Mat_abstraite* matglob, Assemblage_matrice assembMat,
                              const ParaAlgoControle& pa, LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD)
{
  // Started outside the try block; the catch block must therefore stop it when an error comes
  // before the normal stop.
  temps_cpu_chargement.Mise_en_route_du_comptage();
  try
  {
    // One pass over all the elements, loaded or not, before the first block. Doing it inside the
    // load loops would repeat it between two blocks that load the same element.
    for (int i = 1; i <= lesMail->NbMaillage(); ++i)
      for (int j = 1; j <= lesMail->Nombre_element(i); ++j)
        lesMail->Element_LesMaille(i, j).Initialisation_avant_chargement();

    // Var_charge_externe acts on the assembly only: without it an implicit step still calls the
    // implicit element operations, but their stiffness is not added to the matrix.
    const bool raideur = implicite && pa.Var_charge_externe();
    const int cas = assemb.Nb_cas_assemb().n;
    const int dim = ParaGlob::Dimension();
    const bool axi = ParaGlob::AxiSymetrie();
    // Number of components that can carry a load: in axisymmetry a dimension of 3 leaves 2.
    const int dima = axi ? dim - 1 : dim;
    const double t = Temps_courant();
    // the work point kept from call to call: the loads are computed at every step
    static Coordonnee F;
    // F keeps its size and values from the previous call, hence the resize and the zeroing.
    F.Change_dim(dim);
    F.Zero();

    // Multiplier of a block: its curve times its scale, its scale with a function, else
    // the load factor.
    auto multiplicateur = [this, t](const auto& bloc, Courbe1D* courbe) {
      // A curve replaces the load factor instead of multiplying it: a curve value of 0.5 and a
      // scale of 10 give 5 whatever coeff is. With a function and no curve only the scale is
      // returned, since the value of the function is applied separately. With both, the curve, the
      // scale and the function all count.
      if (courbe != nullptr) return courbe->Valeur(t) * bloc.Echelle_courbe();
      if (!bloc.NomF_charge().empty()) return bloc.Echelle_courbe();
      return coeff;
    };

    // Assembles a residual (and in an implicit step the stiffness) on an entity.
    auto assemble = [&](const Vecteur& res, const Mat_pleine* raid, const DdlElement& ddl,
                        const Tableau<Noeud*>& noeuds) {
      assemb.AssemSM(vecglob, res, ddl, noeuds);
      // The caller chooses the matrix assembly through assembMat. The null test covers operations
      // that return no stiffness, for which only the residual is assembled.
      if (raideur && raid != nullptr) (assemb.*assembMat)(*matglob, *raid, ddl, noeuds);
    };
    // The boundary entity is asked for after the element's load operation, which creates
    // it when needed.
    auto frontiere_surface = [axi](Element& elem, int num) {
      // In axisymmetry a loaded surface is described by the line that generates it, so the
      // boundary asked for is an edge.
      return axi ? elem.Frontiere_lineique(num, false) : elem.Frontiere_surfacique(num, false);
    };
    // The unknowns and nodes are those of the boundary, not of the element, so the residual passed
    // must be numbered on the boundary.
    auto sur_frontiere = [&](const ElFrontiere* fr, const Vecteur& res, const Mat_pleine* raid) {
      assemble(res, raid, fr->DdlElem_const(), fr->TabNoeud_const());
    };

    // ---- point forces
    for (int ib = 1; ib <= tabPonctuel.Taille(); ++ib)
    {
      auto& bloc = tabPonctuel(ib);
      // The cast is not checked at run time: a point block must name a reference made of nodes.
      const ReferenceNE& ref = static_cast<const ReferenceNE&>(lesRef->Trouve(bloc.NomRef(), bloc.NomMaillage()));
      Courbe1D* courbe = Courbe_du_bloc(bloc, lesCourbes1D);
      if (bloc.Pas_a_prendre_en_compte(t)) continue;
      Fonction_nD* f = Fonction_du_bloc(bloc, lesFonctionsnD);
      const Tableau<double>* v_glob = nullptr;
      // A function without variables of its own has the same value at all the nodes, so it is
      // evaluated once per block. Otherwise v_glob stays null and the function is evaluated at
      // each node.
      if (f != nullptr && f->Nom_variables().Taille() == 0) v_glob = &Valeurs_globales(*f);
      const double m = multiplicateur(bloc, courbe);
      for (int i = 1; i <= ref.Taille(); ++i)
      {
        const Noeud& noe = lesMail->Noeud_LesMaille(ref.Nbmaille(), ref.Numero(i));
        // F must be filled again for each node, because the function scales it in place just
        // below.
        Valeur_vecteur(bloc, i, t, lesCourbes1D, dima, F);
        if (v_glob != nullptr)
          Applique_globale(*v_glob, F, dima, txt_ponct, bloc.NomRef());
        else if (f != nullptr)
          Applique_position(*f, Position_tdt(noe), F, dima, txt_ponct, txt_ponct, bloc.NomRef());
        // The multiplier comes in at the assembly: F = (0, -10), a function value of 2 and m = 0.5
        // add (0, -10) to the node.
        Assemble_point(noe, F, m, dima, cas, vecglob);
      }
    }

    // ---- point torsors
    for (int ib = 1; ib <= tabTorseurPonct.Taille(); ++ib)
    {
      auto& bloc = tabTorseurPonct(ib);
      const ReferenceNE& ref = static_cast<const ReferenceNE&>(lesRef->Trouve(bloc.NomRef(), bloc.NomMaillage()));
      Courbe1D* courbe = Courbe_du_bloc(bloc, lesCourbes1D);
      if (bloc.Pas_a_prendre_en_compte(t)) continue;
      // References to the arrays kept by the object, one set per block, so their storage is reused
      // from one call to the next.
      Tableau<Coordonnee>& tab_P = tab_P_i_TorseurPonct(ib);
      Tableau<Coordonnee>& tab_F = tab_F_i_TorseurPonct(ib);
      Tableau<Coordonnee>& tab_P0 = tab_P0_i_TorseurPonct(ib);
      const int nb = ref.Taille();
      // Resized only when the number of nodes differs from the last call, or on the first one.
      if (tab_P.Taille() != nb) tab_P.Change_taille(nb, Coordonnee(dim));
      if (tab_P0.Taille() != nb) tab_P0.Change_taille(nb, Coordonnee(dim));
      // A torsor is shared out over all its nodes together, so the positions of the whole
      // reference must be gathered before Force is called; a single loop would not do.
      for (int i = 1; i <= nb; ++i)
      {
        const Noeud& noe = lesMail->Noeud_LesMaille(ref.Nbmaille(), ref.Numero(i));
        tab_P(i) = Position_tdt(noe);
        tab_P0(i) = noe.Coord0();
      }
      const double m = multiplicateur(bloc, courbe);
      Fonction_nD* f = Fonction_du_bloc(bloc, lesFonctionsnD);
      const Tableau<double>* v_glob = nullptr;
      // Evaluated before Force, unlike the position functions, because the value may enter the
      // multiplier passed to it.
      if (f != nullptr && f->Nom_variables().Taille() == 0) v_glob = &Valeurs_globales(*f);
      // the warnings give the load applied: a function of time of one value scales it too
      bloc.Force(tab_P, tab_F, &tab_P0, v_glob != nullptr && v_glob->Taille() == 1 ? m * (*v_glob)(1) : m);
      // Entry i of the arrays matches entry i of the reference, so both loops must go through it
      // in the same order.
      for (int i = 1; i <= nb; ++i)
      {
        const Noeud& noe = lesMail->Noeud_LesMaille(ref.Nbmaille(), ref.Numero(i));
        // The function scales the forces already shared out, node by node. One that depends on the
        // position can therefore change the resultant and the moment of the torsor.
        if (v_glob != nullptr)
          Applique_globale(*v_glob, tab_F(i), dima, txt_torseur, bloc.NomRef());
        else if (f != nullptr)
          Applique_position(*f, tab_P(i), tab_F(i), dima, txt_torseur, txt_torseur_dep, bloc.NomRef());
        Assemble_point(noe, tab_F(i), m, dima, cas, vecglob);
      }
    }

    // ---- distributed vector kinds; calcul(elem, num, F, f) assembles one entity
    auto vectorielles = [&](auto& tab, bool par_element, const char* texte, auto calcul) {
      // Frame shared by the surface, line, unidirectional pressure and volume loads. It scales the
      // vector and finds the element, and leaves to calcul only the element operation and the
      // choice of the unknowns to assemble on.
      for (int ib = 1; ib <= tab.Taille(); ++ib)
      {
        auto& bloc = tab(ib);
        const Reference& ref0 = lesRef->Trouve(bloc.NomRef(), bloc.NomMaillage());
        Courbe1D* courbe = Courbe_du_bloc(bloc, lesCourbes1D);
        if (bloc.Pas_a_prendre_en_compte(t)) continue;
        Fonction_nD* f = Fonction_du_bloc(bloc, lesFonctionsnD);
        const Tableau<double>* v_glob = nullptr;
        if (f != nullptr && f->Nom_variables().Taille() == 0)
        {
          v_glob = &Valeurs_globales(*f);
          // From here on a non-null f means a function with variables of its own, which the
          // element operation receives. Leaving a global function in f would apply it twice.
          f = nullptr;  // applied here, not by the element
        }
        const double m = multiplicateur(bloc, courbe);
        // par_element must agree with the kind of reference the blocks name, since it alone
        // decides the unchecked cast: true for a list of elements, false for a list of elements
        // with a face or edge number.
        const int nb = par_element ? static_cast<const ReferenceNE&>(ref0).Taille()
                                   : static_cast<const ReferenceAF&>(ref0).Taille();
        for (int i = 1; i <= nb; ++i)
        {
          // The boundary number stays 0 for the loads on whole elements, which do not use it.
          int num_elem, num = 0;
          if (par_element)
            num_elem = static_cast<const ReferenceNE&>(ref0).Numero(i);
          else
          {
            const ReferenceAF& ref = static_cast<const ReferenceAF&>(ref0);
            num_elem = ref.NumeroElem(i);
            num = ref.NumeroFA(i);
          }
          Element& elem = lesMail->Element_LesMaille(ref0.Nbmaille(), num_elem);
          Valeur_vecteur(bloc, i, t, lesCourbes1D, dima, F);
          if (v_glob != nullptr) Applique_globale(*v_glob, F, dima, texte, bloc.NomRef());
          // The vector is fully scaled by the multiplier before calcul sees it, so the element
          // operations must not be given m again.
          F *= m;
          calcul(bloc, elem, num, F, f);
        }
      }
    };

    vectorielles(tabFsurfac, false, txt_surf, [&](auto&, Element& elem, int num, const Coordonnee& Fb, Fonction_nD* f) {
      auto fr = [&] { return frontiere_surface(elem, num); };
      if (implicite)
      {
        // The boundary is wrapped in a function and fetched only on the next line, once this
        // operation has run. Asking for it earlier could give an entity that does not exist yet.
        // The other distributed kinds keep the same order.
        const Element::ResRaid rr = elem.SMR_charge_surfacique_I(Fb, f, num, pa);
        sur_frontiere(fr(), *rr.res, rr.raid);
      }
      else
      {
        const Vecteur& res = elem.SM_charge_surfacique_E_tdt(Fb, f, num, pa);
        // The null stiffness makes the common assembly stop at the residual.
        sur_frontiere(fr(), res, nullptr);
      }
    });

    // ---- pressures
    for (int ib = 1; ib <= tabPresUnif.Taille(); ++ib)
    {
      auto& bloc = tabPresUnif(ib);
      const ReferenceAF& ref = static_cast<const ReferenceAF&>(lesRef->Trouve(bloc.NomRef(), bloc.NomMaillage()));
      Courbe1D* courbe = Courbe_du_bloc(bloc, lesCourbes1D);
      if (bloc.Pas_a_prendre_en_compte(t)) continue;
      Fonction_nD* f = Fonction_du_bloc(bloc, lesFonctionsnD);
      // The neutral value 1 lets the product below hold with or without a global function.
      double v_glob = 1.;
      if (f != nullptr && f->Nom_variables().Taille() == 0)
      {
        const Tableau<double>& v = Valeurs_globales(*f);
        // A pressure is a scalar, so one value per component, accepted for the vector kinds, has
        // no meaning here and stops the run.
        if (v.Taille() != 1)
        {
          std::cout << tete_globale << " cas de pression sur la ref: " << bloc.NomRef()
                    << " en retour, le nombre de composante est different de 1  : " << dima << std::endl;
          Sortie(1);
        }
        v_glob = v(1);
        f = nullptr;
      }
      const double m = multiplicateur(bloc, courbe);
      for (int i = 1; i <= ref.Taille(); ++i)
      {
        Element& elem = lesMail->Element_LesMaille(ref.Nbmaille(), ref.NumeroElem(i));
        const int num = ref.NumeroFA(i);
        double p;
        // Same three layouts as Valeur_vecteur, for a scalar: one value per face, one curve per
        // face, or a single entry that is a curve when it has a name and a number when its name is
        // the text NULL.
        if (bloc.Champ() == 1)
          p = bloc.Val(i);
        else if (bloc.Champ() == 2)
          p = lesCourbes1D->Trouve(bloc.Nom_val(i))->Valeur(t);
        else if (bloc.Nom_val(1) != "NULL")
          p = lesCourbes1D->Trouve(bloc.Nom_val(1))->Valeur(t);
        else
          p = bloc.Val(1);
        // A value of 3 with a function value of 2 and a multiplier of 0.5 gives a pressure of 3.
        p *= v_glob * m;
        auto fr = [&] { return frontiere_surface(elem, num); };
        if (implicite)
        {
          const Element::ResRaid rr = elem.SMR_charge_pression_I(p, f, num, pa);
          sur_frontiere(fr(), *rr.res, rr.raid);
        }
        else
        {
          const Vecteur& res = elem.SM_charge_pression_E_tdt(p, f, num, pa);
          sur_frontiere(fr(), res, nullptr);
        }
      }
    }

    // The load is a vector as for the surface forces, with the same choice of boundary; only the
    // element operation differs.
    vectorielles(tabPresUniDir, false, txt_presdir,
                 [&](auto&, Element& elem, int num, const Coordonnee& Fb, Fonction_nD* f) {
                   auto fr = [&] { return frontiere_surface(elem, num); };
                   if (implicite)
                   {
                     const Element::ResRaid rr = elem.SMR_charge_presUniDir_I(Fb, f, num, pa);
                     sur_frontiere(fr(), *rr.res, rr.raid);
                   }
                   else
                   {
                     const Vecteur& res = elem.SM_charge_presUniDir_E_tdt(Fb, f, num, pa);
                     sur_frontiere(fr(), res, nullptr);
                   }
                 });
    vectorielles(tabFlineique, false, txt_lin,
                 [&](auto&, Element& elem, int num, const Coordonnee& Fb, Fonction_nD* f) {
      // A line load sits on an edge in every case, so axisymmetry does not change the boundary as
      // it does for the surfaces.
      auto fr = [&] { return elem.Frontiere_lineique(num, false); };
      if (implicite)
      {
        const Element::ResRaid rr = elem.SMR_charge_lineique_I(Fb, f, num, pa);
        sur_frontiere(fr(), *rr.res, rr.raid);
      }
      else
      {
        const Vecteur& res = elem.SM_charge_lineique_E_tdt(Fb, f, num, pa);
        sur_frontiere(fr(), res, nullptr);
      }
    });
    // Same path as the plain line loads, through the element operations for loads that follow the
    // deformation.
    vectorielles(tabFlineiqueSuiv, false, txt_lin_suiv,
                 [&](auto&, Element& elem, int num, const Coordonnee& Fb, Fonction_nD* f) {
                   auto fr = [&] { return elem.Frontiere_lineique(num, false); };
                   if (implicite)
                   {
                     const Element::ResRaid rr = elem.SMR_charge_lineique_Suiv_I(Fb, f, num, pa);
                     sur_frontiere(fr(), *rr.res, rr.raid);
                   }
                   else
                   {
                     const Vecteur& res = elem.SM_charge_lineique_Suiv_E_tdt(Fb, f, num, pa);
                     sur_frontiere(fr(), res, nullptr);
                   }
                 });
    vectorielles(tabFvol, true, txt_vol, [&](auto& bloc, Element& elem, int, const Coordonnee& Fb, Fonction_nD* f) {
      // Only this exact attribute asks for the initial volume; any other text, even none, means
      // the final one.
      const bool volume_finale = bloc.Attribut() != "sur_volume_initial_";
      if (implicite)
      {
        const Element::ResRaid rr = elem.SMR_charge_volumique_I(Fb, f, pa, volume_finale);
        // A volume load concerns the whole element, so it is assembled on the unknowns and nodes
        // of the element instead of those of a boundary.
        assemble(*rr.res, rr.raid, elem.TableauDdl(), elem.Tab_noeud());
      }
      else
      {
        const Vecteur& res = elem.SM_charge_volumique_E_tdt(Fb, f, pa, volume_finale);
        assemble(res, nullptr, elem.TableauDdl(), elem.Tab_noeud());
      }
    });

    // ---- hydrostatic pressures
    for (int ib = 1; ib <= tabPHydro.Taille(); ++ib)
    {
      auto& bloc = tabPHydro(ib);
      const ReferenceAF& ref = static_cast<const ReferenceAF&>(lesRef->Trouve(bloc.NomRef(), bloc.NomMaillage()));
      Courbe1D* courbe = Courbe_du_bloc(bloc, lesCourbes1D);
      if (bloc.Pas_a_prendre_en_compte(t)) continue;
      // copied (over the stack) before the block's next call reworks its vectors
      double val_N[3], val_M[3];
      const Coordonnee& N_bloc = bloc.Direction_N();
      // N and M use the two local arrays as storage, which is sized for up to three components.
      // They must not be kept beyond this turn of the loop.
      Coordonnee N(N_bloc.Dimension(), static_cast<double*>(val_N));
      N = N_bloc;
      const Coordonnee& M_bloc = bloc.Point_M();
      Coordonnee M(M_bloc.Dimension(), static_cast<double*>(val_M));
      M = M_bloc;
      const double poids = bloc.Val(1);
      // The limitation applies unless the attribute is exactly this text.
      const bool sans_limitation = bloc.Attribut() == "sans_limitation_";
      for (int i = 1; i <= ref.Taille(); ++i)
      {
        Element& elem = lesMail->Element_LesMaille(ref.Nbmaille(), ref.NumeroElem(i));
        const int num = ref.NumeroFA(i);
        // With a weight of 10, a curve value of 0.5 and a scale of 2, w is 10. Without a curve the
        // load factor takes over and the scale is not used: coeff = 0.25 gives 2.5. A function
        // named by the block plays no part in this kind.
        const double w = courbe != nullptr ? poids * courbe->Valeur(t) * bloc.Echelle_courbe() : poids * coeff;
        auto fr = [&] { return frontiere_surface(elem, num); };
        if (implicite)
        {
          const Element::ResRaid rr = elem.SMR_charge_hydrostatique_I(N, w, num, M, pa, sans_limitation);
          sur_frontiere(fr(), *rr.res, rr.raid);
        }
        else
        {
          const Vecteur& res = elem.SM_charge_hydrostatique_E_tdt(N, w, num, M, pa, sans_limitation);
          sur_frontiere(fr(), res, nullptr);
        }
      }
    }

    // ---- hydrodynamic loads
    if (axi && tabPHydrodyna.Taille() > 0)
    {
      // The mere presence of a block stops an axisymmetric run, even if the block is not active at
      // the current time.
      std::cout << "\n *** erreur : le chargement hydrodynamique en axisymetrique n'est pas pris en compte ! "
                << std::endl;
      Sortie(1);
    }
    for (int ib = 1; ib <= tabPHydrodyna.Taille(); ++ib)
    {
      auto& bloc = tabPHydrodyna(ib);
      const ReferenceAF& ref = static_cast<const ReferenceAF&>(lesRef->Trouve(bloc.NomRef(), bloc.NomMaillage()));
      Courbe1D* courbe = Courbe_du_bloc(bloc, lesCourbes1D);
      if (bloc.Pas_a_prendre_en_compte(t)) continue;
      const double poids = bloc.Val(1);
      // Without a curve the multiplier is 1 and not the load factor, so this kind is applied in
      // full from the first step instead of growing with the schedule.
      const double m = courbe != nullptr ? courbe->Valeur(t) * bloc.Echelle_courbe() : 1.;
      for (int i = 1; i <= ref.Taille(); ++i)
      {
        Element& elem = lesMail->Element_LesMaille(ref.Nbmaille(), ref.NumeroElem(i));
        const int num = ref.NumeroFA(i);
        auto fr = [&] {
          // The boundary is one dimension below the space: a point in 1D, an edge in 2D, a face in
          // 3D.
          return dim == 1 ? elem.Frontiere_points(num, false)
                          : dim == 2 ? elem.Frontiere_lineique(num, false) : elem.Frontiere_surfacique(num, false);
        };
        if (implicite)
        {
          // The weight and the multiplier are passed apart, and the friction and aerodynamic
          // curves go straight to the element, which combines them; nothing is scaled beforehand
          // as it is for the other kinds.
          const Element::ResRaid rr = elem.SMR_charge_hydrodynamique_I(bloc.Frot_fluid(), poids, bloc.Coef_aero_n(),
                                                                      num, m, bloc.Coef_aero_t(), pa);
          sur_frontiere(fr(), *rr.res, rr.raid);
        }
        else
        {
          const Vecteur& res = elem.SM_charge_hydrodynamique_E_tdt(bloc.Frot_fluid(), poids, bloc.Coef_aero_n(), num, m,
                                                                   bloc.Coef_aero_t(), pa);
          sur_frontiere(fr(), res, nullptr);
        }
      }
    }

    // Stopped before the printing, so that the display is not counted in the loading time.
    temps_cpu_chargement.Arret_du_comptage();
    if (ParaGlob::NiveauImpression() >= 10)
    {
      if (implicite)
      {
        matglob->Affichage_ecran(" affichage de la matrice de raideur  apres chargement d'efforts externes ");
        vecglob.Affichage_ecran(" affichage du second membre apres chargement d'efforts externes ");
      }
      else
        vecglob.Affichage_ecran(" affichage du second membre apres chargement");
    }
  }
  catch (...)
  {
    // The test is needed because an error raised while printing arrives here with the timer
    // already stopped. This must come before the next line, which may leave the method.
    if (temps_cpu_chargement.Comptage_en_cours()) temps_cpu_chargement.Arret_du_comptage();
    RelanceSiSortie(false);  // a final stop goes on to the caller
    if (ParaGlob::NiveauImpression() > 0)
    {
      // Both entry points share this code, so the flag serves to name the one that was called.
      if (implicite)
      {
        std::cout << "\n *** erreur dans le calcul du chargement impose ";
        if (ParaGlob::NiveauImpression() > 3) std::cout << "\n Charge::ChargeSMembreRaideur_Im_mecaSolid(..";
      }
      else
      {
        std::cout << "\n\n  ****!!**  erreur dans le calcul du chargement impose ***";
        if (ParaGlob::NiveauImpression() > 3) std::cout << "\n Charge::ChargeSecondMembre_Ex_mecaSolid(..";
      }
    }
    std::cout.flush();
    // The error ends here and the caller must test the result. The loads assembled before it are
    // still in the global vector and matrix.
    return false;
  }
  return true;
}
