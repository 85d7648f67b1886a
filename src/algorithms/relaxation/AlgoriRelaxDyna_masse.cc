// Dynamic relaxation: the diagonal fictitious mass, its recalculation and the
// replacement of zero masses.

#include <algorithm>
#include <cmath>
#include <iostream>

#include "Resolin/Mat_abstraite.h"
#include "Resolin/Mat_pleine.h"
#include "algorithms/relaxation/AlgoriRelaxDyna.h"
#include "assembly/Assemblage.h"
#include "contact/ElContact.h"
#include "contact/LesContacts.h"
#include "elements/ElemMeca.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "geometry/Coordonnee3.h"
#include "mesh/LesMaillages.h"
#include "nodes/Ddl.h"

namespace
{
// Rows a node of the relaxation: the dimension, less one in axisymmetry.
int RelaxDimNoeud()
{
  return ParaGlob::Dimension() - (ParaGlob::AxiSymetrie() ? 1 : 0);
}

// Prints min, max and mean of |v| under a title.
void RelaxInfoVecteur(const char* titre, const Vecteur& v)
{
  // Starts at a huge value so that the first |v| read replaces it, while maxi can start at 0
  // because the values compared are absolute.
  double mini = ConstMath::tresgrand, maxi = 0., moy = 0.;
  const int n = v.Taille();
  for (int i = 1; i <= n; ++i)
  {
    const double a = std::fabs(v(i));
    mini = std::min(mini, a);
    maxi = std::max(maxi, a);
    moy += a;
  }
  // An empty vector skips the division and reports 0 for the minimum instead of the huge starting
  // value.
  if (n > 0)
    moy /= n;
  else
    mini = 0.;
  std::cout << titre << " min= " << mini << " max= " << maxi << " moy= " << moy;
}
}  // namespace

// Turns the assembled bounds into the mass, node by node in blocks of dim rows. Odd cases give the
// rows of a node one common value, even cases keep a value per row; cases 4, 5, 8 and 9 also use
// lam * vm1 as a floor. With lam = 1, dim = 2, vm = (4, 10) and vm1 = (3, 6): case 2 gives (2, 5),
// case 3 gives (5, 5), case 4 gives (3, 6), case 5 gives (6, 6). dim must be at least 1, since the
// loop advances by it.
void AlgoriRelaxDyna::Diagonale_masse_type2(int cas, double lam, int dim, const Vecteur& vm, const Vecteur& vm1,
                                            Vecteur& diag)
{
  const int n = vm.Taille();
  if (diag.Taille() != n)
    diag.Change_taille(n);
  const bool impair = (cas % 2) != 0;
  for (int r = 0; r + dim <= n; r += dim)
  {
    double maxi = 0.;
    for (int a = 1; a <= dim; ++a)
      maxi = std::max(maxi, std::fabs(vm(r + a)));
    for (int a = 1; a <= dim; ++a)
      diag(r + a) = impair ? 0.5 * lam * maxi : 0.5 * lam * vm(r + a);
    // One floor for the whole block, so that the rows of a node stay equal as in the other odd
    // cases.
    if (cas == 5 || cas == 9)
    {
      double b = vm1(r + 1);
      for (int a = 2; a <= dim; ++a)
        b = std::max(b, vm1(r + a));
      for (int a = 1; a <= dim; ++a)
        diag(r + a) = std::max(std::fabs(diag(r + a)), std::fabs(lam * b));
    }
    else if (cas == 4 || cas == 8)
      for (int a = 1; a <= dim; ++a)
        diag(r + a) = std::max(std::fabs(diag(r + a)), std::fabs(lam * vm1(r + a)));
  }
}

// Prepares the storage that CalculMatriceMasse fills later. Type 1 also lets the mechanical
// elements get ready for the chosen case; type 2 works from stiffness matrices and only needs
// cleared vectors.
void AlgoriRelaxDyna::InitCalculMatriceMasse(LesMaillages* lesMail, Mat_abstraite& mat, Assemblage&,
                                             Mat_abstraite&, LesFonctions_nD*)
{
  tempsCalMasse.Mise_en_route_du_comptage();
  const int n = mat.Nb_ligne();
  switch (type_calcul_mass)
  {
    case 1:
      // gathered at the node's first row: one entry a row
      v_mass.Change_taille(n);
      v_mass.Zero();
      for (int m = 1; m <= lesMail->NbMaillage(); ++m)
        for (int e = 1; e <= lesMail->Nombre_element(m); ++e)
        {
          // The cast yields null for an element that is not an ElemMeca, and such an element is
          // skipped.
          ElemMeca* el = dynamic_cast<ElemMeca*>(&lesMail->Element_LesMaille(m, e));
          if (el != nullptr)
            el->InitCalculMatriceMassePourRelaxationDynamique(casMass_relax);
        }
      break;
    case 2:
      mat.Initialise(0.);
      v_mass.Change_taille(n);
      v_mass.Zero();
      if (casMass_relax == 4 || casMass_relax == 5 || casMass_relax == 8 || casMass_relax == 9)
      {
        v_mass1.Change_taille(n);
        v_mass1.Zero();
      }
      break;
    default:
      // The timer is stopped ahead of the error, so it does not keep counting if control leaves
      // here.
      tempsCalMasse.Arret_du_comptage();
      KV_ARRET("\n **** erreur le cas type_calcul_mass= " << type_calcul_mass << "\n pour l'instant n'est pas implante  "
                                                          << "\n AlgoriRelaxDyna::InitCalculMatriceMasse( ... ");
  }
  tempsCalMasse.Arret_du_comptage();
}

// Fills the diagonal of mat_masse by one of two routes. Type 1 gathers element contributions at
// the nodes, then spreads them over the rows; type 2 derives them from the element and contact
// stiffnesses. Both then share the end of the method: point masses, copy to the nodes, report of
// zero masses. mat_masse must already have its final size, since n is read from it.
void AlgoriRelaxDyna::CalculMatriceMasse(const int&, LesMaillages* lesMail, Assemblage& ass, int,
                                         const DiversStockage* divStock, LesReferences* lesRef, const Enum_ddl& ddl,
                                         LesContacts* lesContacts, LesFonctions_nD* lesFonctionsnD)
{
  tempsCalMasse.Mise_en_route_du_comptage();
  const int n = mat_masse->Nb_ligne();
  const int dim = RelaxDimNoeud();
  const Nb_assemb cas = ass.Nb_cas_assemb();
  // permet_affichage at 0 defers to the general print level, which must exceed 5. Any other value
  // decides alone: 1 and 2 print nothing, 3 and above print.
  const bool affiche = (permet_affichage == 0 && ParaGlob::NiveauImpression() > 5) || permet_affichage > 2;
  if (type_calcul_mass == 1)
  {
    mat_masse->Initialise(0.);
    v_mass.Change_taille(n);
    v_mass.Zero();
    // The order matters: the nodal quantity is prepared, the elements contribute to it, cases 3
    // and 4 average it, and only then is it carried into v_mass.
    lesMail->InitUpdateAuNoeud(masseRelax_1());
    for (int m = 1; m <= lesMail->NbMaillage(); ++m)
      for (int e = 1; e <= lesMail->Nombre_element(m); ++e)
      {
        ElemMeca* el = dynamic_cast<ElemMeca*>(&lesMail->Element_LesMaille(m, e));
        if (el != nullptr)
          el->CalculMatriceMassePourRelaxationDynamique(alpha, beta, lambda, gamma, theta, casMass_relax);
      }
    if (casMass_relax == 3 || casMass_relax == 4)
      lesMail->MoyenneCompteurAuNoeud(masseRelax_1());
    lesMail->Scalaire_loc_vers_glob(GAMMA1, v_mass, masseRelax_1(), cas);
    // The nodal scalar sits at the first row of each block and is copied to the block's dim rows.
    // With dim = 3, v_mass(4) goes to diagonal terms 4, 5 and 6.
    for (int r = 0; r + dim <= n; r += dim)
      for (int a = 1; a <= dim; ++a)
        (*mat_masse)(r + a, r + a) = v_mass(r + 1);
  }
  else if (type_calcul_mass == 2)
  {
    mat_masse->Initialise(0.);
    v_mass.Change_taille(n);
    v_mass.Zero();
    // These cases need a second vector, v_mass1, which serves as the floor in
    // Diagonale_masse_type2.
    const bool deux_bornes = casMass_relax == 4 || casMass_relax == 5 || casMass_relax == 8 || casMass_relax == 9;
    if (deux_bornes)
    {
      v_mass1.Change_taille(n);
      v_mass1.Zero();
    }
    // Cases 6 to 9 assemble the whole stiffness first, so the terms of neighbouring elements add
    // up with their signs before absolute values are taken. The matrix is cleared here because the
    // assembly accumulates into it.
    const bool globale = casMass_relax >= 6 && casMass_relax <= 9;
    if (globale)
      mat_raideur->Initialise(0.);
    // The tests in the loops below only compare with 1 and 5, so a case above 9 would otherwise
    // pass for a global one without mat_raideur having been cleared.
    KV_VERIF(casMass_relax >= 0 && casMass_relax <= 9,
             "\n *** attention le cas casMass_relax = " << casMass_relax
                                                        << " n'est pas encore pris en compte !! se plaindre !! ");
    for (int m = 1; m <= lesMail->NbMaillage(); ++m)
      for (int e = 1; e <= lesMail->Nombre_element(m); ++e)
      {
        Element& el = lesMail->Element_LesMaille(m, e);
        const Element::ResRaid rr = el.Calcul_implicit(pa);
        const Mat_pleine& K = *rr.raid;
        if (casMass_relax <= 1)
          ass.AssembDiagonale(v_mass, K, el.TableauDdl(), el.Tab_noeud());
        else if (casMass_relax <= 5)
        {
          ass.AssembDiagoMajorValPropre(v_mass, K, el.TableauDdl(), el.Tab_noeud());
          if (deux_bornes)
            ass.AssembDiagonale(v_mass1, K, el.TableauDdl(), el.Tab_noeud());
        }
        else if (pa.Symetrie_matrice())
          ass.AssembMatSym(*mat_raideur, K, el.TableauDdl(), el.Tab_noeud());
        else
          ass.AssembMatnonSym(*mat_raideur, K, el.TableauDdl(), el.Tab_noeud());
      }
    // In cases 6 to 9 v_mass still holds zeros at this point; it is filled from mat_raideur after
    // the contact part.
    if (affiche)
      RelaxInfoVecteur("\n -- info vecteur masse diagonale sur la raideur uniquement -- ", v_mass);
    if (pa.ContactType() != 0 && lesContacts != nullptr)
    {
      try
      {
        for (ElContact* elc : lesContacts->LesElementsDeContact())
        {
          if (elc == nullptr || elc->Actif() == 0)
            continue;
          const auto rr = elc->SM_K_charge_contact();
          // A contact element may deliver no residual or no stiffness; it then adds nothing to the
          // mass.
          if (rr.res == nullptr || rr.raid == nullptr)
            continue;
          const Mat_pleine& K = *rr.raid;
          if (casMass_relax <= 1)
            ass.AssembDiagonale(v_mass, K, elc->TableauDdlCont(), elc->TabNoeud_pour_assemblage());
          else if (casMass_relax <= 5)
          {
            ass.AssembDiagoMajorValPropre(v_mass, K, elc->TableauDdlCont(), elc->TabNoeud_pour_assemblage());
            if (deux_bornes)
              ass.AssembDiagonale(v_mass1, K, elc->TableauDdlCont(), elc->TabNoeud_pour_assemblage());
          }
          else
            KV_ARRET("\n *** attention le cas du contact avec le casMass_relax = "
                     << casMass_relax << " (c-a-d entre 6 a 9) "
                     << " n'est pas encore pris en compte !! se plaindre !! "
                     << " \n --> cas de la prise en compte de la raideur des elements de contact ");
        }
      }
      catch (...)
      {
        // Stopped before the possible rethrow, so an exit leaves the timer at rest, and restarted
        // when the calculation goes on. Contact contributions assembled before the exception stay
        // in v_mass and v_mass1.
        tempsCalMasse.Arret_du_comptage();
        RelanceSiSortie();  // the error exits go on; anything else ends the contact loop
        tempsCalMasse.Mise_en_route_du_comptage();
        if (ParaGlob::NiveauImpression() > 0)
        {
          std::cout << "\n warning: exception generee par un element de contact mais dont la prise en compte "
                    << " n'est pas prevu !, on ne fait rien et on continue le calcul"
                    << " \n --> cas de la prise en compte de la raideur des elements de contact ";
          if (ParaGlob::NiveauImpression() > 3)
            std::cout << "\n AlgoriRelaxDyna::CalculMatriceMasse(..";
        }
      }
      if (affiche)
        RelaxInfoVecteur("\n -- info vecteur masse diagonale sur la raideur + contact -- ", v_mass);
    }
    // The sum of absolute values over a row bounds its Gershgorin disc, hence a bound on the
    // eigenvalues. For a row (-2, 5, -1) with 5 on the diagonal, v_mass is 8 and v_mass1 is 10;
    // with lambda = 1, case 6 gives a mass of 4 and case 8 gives max(4, 10) = 10.
    if (globale)
      for (int l = 1; l <= n; ++l)
      {
        double s = 0.;
        for (int j = 1; j <= n; ++j)
          s += std::fabs((*mat_raideur)(l, j));
        v_mass(l) = s;
        if (deux_bornes)
          v_mass1(l) = 2. * std::fabs((*mat_raideur)(l, l));
      }
    Diagonale_masse_type2(casMass_relax, lambda, dim, v_mass, v_mass1, diag_masse);
    for (int l = 1; l <= n; ++l)
      (*mat_masse)(l, l) = diag_masse(l);
    if (affiche)
    {
      std::cout << "\n -- info matrice masse finale -- ";
      mat_masse->MinMaxMoy(true);
    }
  }
  else
  {
    tempsCalMasse.Arret_du_comptage();
    KV_ARRET("\n **** erreur le cas type_calcul_mass= " << type_calcul_mass << "\n pour l'instant n'est pas implante  "
                                                        << "\n AlgoriRelaxDyna::CalculMatriceMasse( ... ");
  }

  // completion: point masses, the mass at the nodes, zero masses reported
  Ajout_masses_ponctuelles(lesMail, ass, *mat_masse, divStock, lesRef, ddl, lesFonctionsnD);
  // Read back from the matrix so that the nodes and the zero test see the completed diagonal. For
  // type 1 this also replaces the layout of one value per node by one value per row.
  v_mass.Change_taille(n);
  for (int l = 1; l <= n; ++l)
    v_mass(l) = (*mat_masse)(l, l);
  if (masseRelax_2().EnuTypeQuelconque().EnumTQ() == MASSE_RELAX_DYN)
    lesMail->Quelconque_glob_vers_local(X1, v_mass, masseRelax_2(), cas);
  // This only reports. The replacement of zero masses comes later, in CalculEnContinuMatriceMasse,
  // so a mass named here may still be changed before use.
  if (ParaGlob::NiveauImpression() > 0)
    for (int l = 1; l <= n; ++l)
      if (std::fabs(v_mass(l)) < ConstMath::trespetit)
      {
        int nbNoeud = 0, nbMail = 0;
        lesMail->NoeudIndice(l, nbNoeud, nbMail, cas);
        // Converts a row to a coordinate from 1 to dim: with dim = 3, row 5 gives 2.
        std::cout << "\n *** attention : le noeud " << nbNoeud << " du maillage " << nbMail
                  << " a une masse nulle en coordonnee " << ((l - 1) % dim) + 1;
      }
  tempsCalMasse.Arret_du_comptage();
}

// Tells whether an active contact with a negative gap was absent when the mass was last
// calculated. The search needs contacts_dans_la_masse sorted by address, as
// CalculEnContinuMatriceMasse leaves it; with an empty list, the first such contact gives true.
// Contact types 0, 1 and 3 always answer false.
bool AlgoriRelaxDyna::Contact_en_force_hors_masse(LesContacts* lesContacts) const
{
  if (lesContacts == nullptr || pa.ContactType() == 0 || pa.ContactType() == 1 || pa.ContactType() == 3)
    return false;
  for (const ElContact* elc : lesContacts->LesElementsDeContact())
    if (elc != nullptr && elc->Actif() != 0 && elc->Gaptdt() < 0. &&
        !std::binary_search(contacts_dans_la_masse.begin(), contacts_dans_la_masse.end(), elc))
      return true;
  return false;
}

// Decides from the option alone, without touching any state. Apart from option 5, which also wants
// the first pass, iteration 0 always triggers a calculation.
bool AlgoriRelaxDyna::Recalcul_masse(int option, int iteration, int relax_vit, int ncycle, double epsilon,
                                     double fac, bool premier_passage)
{
  switch (option)
  {
    case -1: return true;
    case 0: return iteration == 0;
    case 1:
    case 2: return iteration == 0 || relax_vit == 1;
    // With ncycle = 5 the mass is redone at iterations 0, 5, 10 and so on. ncycle must not be 0
    // once iteration passes 0, because of the modulo.
    case 3: return iteration == 0 || (iteration % ncycle) == 0;
    case 4: return iteration == 0 || epsilon > fac;
    case 5: return iteration == 0 && premier_passage;
    default:
      KV_ARRET("\n **** erreur le cas option_recalcul_mass= " << option << "\n pour l'instant n'est pas implante  "
                                                              << "\n AlgoriRelaxDyna::CalculEnContinuMatriceMasse( ... ");
  }
}

// mmm holds min, max and mean of the diagonal, in that order. Choice 1 passes the absolute maximum
// as replacement value, choice 2 the mean; any other choice leaves the matrix alone and returns
// false.
bool AlgoriRelaxDyna::Remplace_masses_nulles(Mat_abstraite& mat, int choix, const Coordonnee3& mmm)
{
  switch (choix)
  {
    case 1: return mat.Limitation_min_diag(ConstMath::petit, std::fabs(mmm(2)));
    case 2: return mat.Limitation_min_diag(ConstMath::petit, mmm(3));
    default: return false;
  }
}

// Refreshes the stored options from their functions, when there are any, and returns the one in
// force. A new value overwrites the stored one, so it persists. The second option wins only if it
// exists and viscous damping is active.
int AlgoriRelaxDyna::Option_recalcul_en_cours()
{
  auto option = [&](int i, const char* message) {
    if (fct_nD_option_recalcul_mass(i) != nullptr)
    {
      // The cast truncates toward zero: a function value of 2.9 selects option 2.
      const int nouveau = static_cast<int>((*fct_nD_option_recalcul_mass(i)->Valeur_pour_variables_globales())(1));
      if (nouveau != option_recalcul_mass(i))
      {
        if (ParaGlob::NiveauImpression() > 2)
          std::cout << message << option_recalcul_mass(i) << " en " << nouveau;
        option_recalcul_mass(i) = nouveau;
      }
    }
    return option_recalcul_mass(i);
  };
  int opt = option(1, "\n >>> changement : option_recalcul_mass ");
  if (option_recalcul_mass.Taille() == 2 && amortissement_visqueux_actif)
    opt = option(2, "\n >>> changement : option_recalcul_mass en visqueux ");
  return opt;
}

// Called during the iterations to leave a usable mass in mat_masse, either recalculated or
// restored from mat_masse_sauve. The storage is adapted before the calculation, and the save is
// taken after zero masses are replaced, so a restored mass includes that replacement.
void AlgoriRelaxDyna::CalculEnContinuMatriceMasse(const int& relax_vit, LesMaillages* lesMail, Assemblage& ass,
                                                  int iteration, const DiversStockage* divStock,
                                                  LesReferences* lesRef, const Enum_ddl& ddl, bool premier_passage,
                                                  LesContacts* lesContacts, bool& recalcul_transition,
                                                  LesFonctions_nD* lesFonctionsnD)
{
  const int opt = Option_recalcul_en_cours();
  double epsilon = 0.;
  if (opt == 4)
  {
    const int n = std::min(delta_X.Taille(), acceleration_t.Taille());
    // Keeps the largest ratio |acceleration| / |increment|, skipping tiny increments that would
    // make the division meaningless. With lambda = 1, an acceleration of 6 and an increment of 2
    // give epsilon = 1.5, which triggers option 4 if fac_epsilon is 1.
    for (int i = 1; i <= n; ++i)
      if (std::fabs(delta_X(i)) > ConstMath::petit)
        epsilon = std::max(epsilon, std::fabs(acceleration_t(i)) / std::fabs(delta_X(i)));
    epsilon *= 0.5 * lambda;
  }
  bool recalcul = Recalcul_masse(opt, iteration, relax_vit, ncycle_calcul, epsilon, fac_epsilon, premier_passage);
  // the linear conditions of a kinematic contact need room in the storage of the mass:
  // sized at the start, widened whenever elements that appear later do not fit
  if (pa.ContactType() == 1 || pa.ContactType() == 3)
  {
    Mat_abstraite* nouvelle = Mise_a_jour_type_et_taille_matrice_masse_en_explicite(
        delta_X.Taille(), mat_masse, lesMail, lesRef, ass.Nb_cas_assemb(), lesContacts, iteration > 1);
    // A new matrix calls for a save of the same kind. The recalculation is forced so that both are
    // filled afresh, instead of the old mass being restored from a save that has just been
    // rebuilt.
    if (nouvelle != nullptr)
    {
      mat_masse = nouvelle;
      delete mat_masse_sauve;
      mat_masse_sauve = mat_masse->NouvelElement();
      recalcul = true;
    }
    else if (mat_masse->Place() != mat_masse_sauve->Place())
    {
      delete mat_masse_sauve;
      mat_masse_sauve = mat_masse->NouvelElement();
      recalcul = true;
    }
  }
  // One-shot request: the caller's flag is lowered once it has been taken into account.
  if (recalcul_transition)
  {
    recalcul = true;
    recalcul_transition = false;
  }

  // Without recalculation, mat_masse is overwritten by the save, which drops any change made to it
  // since the last calculation.
  if (recalcul)
  {
    CalculMatriceMasse(relax_vit, lesMail, ass, iteration, divStock, lesRef, ddl, lesContacts, lesFonctionsnD);
    // Records which contacts the new mass was built with, using the same criteria as
    // Contact_en_force_hors_masse. The list holds plain addresses and does not own the elements.
    contacts_dans_la_masse.clear();
    if (pa.ContactType() != 0 && lesContacts != nullptr)
    {
      for (const ElContact* elc : lesContacts->LesElementsDeContact())
        if (elc != nullptr && elc->Actif() != 0 && elc->Gaptdt() < 0.)
          contacts_dans_la_masse.push_back(elc);
      std::sort(contacts_dans_la_masse.begin(), contacts_dans_la_masse.end());
    }
    // Taken before the replacement: it supplies the replacement value, and the warning below shows
    // the diagonal as first calculated.
    const Coordonnee3 mmm = mat_masse->MinMaxMoy(ParaGlob::NiveauImpression() > 3);
    const double mini = std::fabs(mmm(1));
    if (ParaGlob::NiveauImpression() >= 3 && mini < ConstMath::petit)
      std::cout << "\n warning la masse diagonale minimale est  " << mini << " ??";
    const bool change = Remplace_masses_nulles(*mat_masse, choix_mini_masse_nul, mmm);
    if (change && ParaGlob::NiveauImpression() > 2)
    {
      std::cout << "\n warning modification d'une masse diagonal initialement calculee a 0 "
                << " et mise a la valeur" << (choix_mini_masse_nul == 1 ? " maxi " : " moyenne ")
                << " de la diag matrice = (min,max,moy= " << mmm(1) << " " << mmm(2) << " " << mmm(3) << ") "
                << std::endl;
      if (ParaGlob::NiveauImpression() > 7)
      {
        std::cout << "\n "
                  << " affichage de la matrice masse utilisee en relaxation dynamique";
        mat_masse->Affiche1(1, mat_masse->Nb_ligne(), 1, 1, mat_masse->Nb_colonne(), 1);
      }
    }
    *mat_masse_sauve = *mat_masse;
    // Option -1 recalculates at each call, so its message is left out.
    if (ParaGlob::NiveauImpression() > 2 && opt != -1)
    {
      if (opt == 4)
        std::cout << "\n recalcul de la pseudo-masse; epsilon=" << epsilon << std::endl;
      else
        std::cout << "\n recalcul de la pseudo-masse (type: " << opt << ") ";
    }
  }
  else
    *mat_masse = *mat_masse_sauve;
  if (ParaGlob::NiveauImpression() >= 10)
  {
    std::cout << "\n "
              << " affichage de la matrice masse utilisee en relaxation dynamique";
    mat_masse->Affiche1(1, mat_masse->Nb_ligne(), 1, 1, mat_masse->Nb_colonne(), 1);
  }
}
