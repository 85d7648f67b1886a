// Stress recovery and error estimation: the integration-point stresses are smoothed into
// nodal stress dofs by one global least-squares projection; each element then measures
// its error against the smoothed field, and the errors are carried to the ERREUR dofs
// with the same matrix.
#include <algorithm>
#include <iostream>
#include <string>

#include "Resolin/Mat_abstraite.h"
#include "Resolin/Mat_pleine.h"
#include "Resolin/Nb_assemb.h"
#include "algorithms/Algori.h"
#include "assembly/Assemblage.h"
#include "elements/ElemMeca.h"
#include "elements/Element.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace
{
// A null list counts as one that holds nothing, so the test on the pointer comes before the
// search.
bool Parmi(const std::list<EnumSousTypeCalcul>* liste, EnumSousTypeCalcul s)
{
  return liste != nullptr && std::find(liste->begin(), liste->end(), s) != liste->end();
}

// The stress across the plane of each node carrying stresses: s33(p), p its position in
// the nodal numbering of the recovery (case c), 0 where s33 is empty. A node gets the
// quantity only when s33 is not empty; one that has it keeps it, set to 0.
void Range_sig33(LesMaillages& m, int c, const Vecteur* s33)
{
  // The extended identifier is built once for all nodes; below it serves both to look the quantity
  // up and to reach its value.
  const TypeQuelconque_enum_etendu id(SIG_EPAISSEUR);
  for (int i = 1; i <= m.NbMaillage(); ++i)
    for (int j = 1; j <= m.Nombre_noeud(i); ++j)
    {
      Noeud& no = m.Noeud_LesMaille(i, j);
      // Nodes without SIG11 have no position in the recovery numbering and are left untouched.
      if (!no.Existe_ici(SIG11)) continue;
      // With no solution vector, p stays at -1, so the range test of the next line fails before
      // s33 is dereferenced and v is 0.
      const int p = s33 != nullptr ? no.Pointeur_assemblage(SIG11, c) : -1;
      const double v = (p >= 1 && p <= s33->Taille()) ? (*s33)(p) : 0.;
      if (!no.Existe_ici(id))
      {
        // Without a solution to store, the quantity is not created, so calculations that never
        // produce this stress add nothing to their nodes.
        if (s33 == nullptr) continue;
        no.AjoutUnTypeQuelconque(TypeQuelconque(SIG_EPAISSEUR, SIG11, Grandeur_scalaire_double(v)));
      }
      // A quantity kept from an earlier recovery would still hold its old value, so it is
      // overwritten each time, also with 0.
      no.ModifGrandeur_quelconque(id).Grandeur_pointee()->Change_GrandeurNumOrdre(1, v);
    }
}

// Calls f(element, nodes) for each element carrying stresses, mesh by mesh in order.
template <class F>
void Pour_chaque_element_meca(LesMaillages& m, F f)
{
  // the nodal stresses are those of the element's own nodes: an SFE shell lists the nodes
  // of its patch after them
  Tableau<Noeud*> propres;
  // The table propres is declared outside the loops and refilled from one element to the next, so
  // f must use its nodes during the call and not keep a reference to the table.
  for (int i = 1; i <= m.NbMaillage(); ++i)
    for (int j = 1; j <= m.Nombre_element(i); ++j)
    {
      Element& e = m.Element_LesMaille(i, j);
      // Elements of other problem types are passed over before the cast. The cast is by reference,
      // so it throws if an element announces solid mechanics without being an ElemMeca.
      if (e.Id_TypeProblem() != MECA_SOLIDE_DEFORMABLE) continue;
      ElemMeca& em = dynamic_cast<ElemMeca&>(e);
      const Tableau<Noeud*>& tn = e.Tab_noeud();
      const int nb = em.Tableau_de_Sig1().NbNoeud();
      // The stress dof table gives the number of nodes that really carry stresses. When it covers
      // the whole node list, that list is handed over without a copy. For an element listing 6
      // nodes with 3 in the stress table, the lines below pass nodes 1 to 3 only.
      if (nb >= tn.Taille())
      {
        f(em, tn);
        continue;
      }
      propres.Change_taille(nb);
      for (int k = 1; k <= nb; ++k) propres(k) = tn(k);
      f(em, propres);
    }
}
}  // namespace

// Returns true as soon as one recovery has been prepared, false for a null or empty list of
// sub-types. The flags it sets are those CalculRemont reads later to choose what to run.
bool Algori::InitRemont(LesMaillages* lesMail, LesReferences* lesRef, DiversStockage* divStock, Charge* charge,
                        LesCondLim* lesCondLim, LesContacts* lescontacts, Resultats* resultats)
{
  if (soustypeDeCalcul == nullptr || soustypeDeCalcul->empty()) return false;
  bool prepare = false;
  if (Parmi(soustypeDeCalcul, prevision_visu_sigma) || Parmi(soustypeDeCalcul, avec_remontee_et_calcul_d_erreur))
  {
    InitRemontSigma(lesMail, lesRef, divStock, charge, lesCondLim, lescontacts, resultats);
    InitErreur(lesMail, lesRef, divStock, charge, lesCondLim, lescontacts, resultats);
    avec_remont_sigma = true;
    prepare = true;
  }
  if (Parmi(soustypeDeCalcul, prevision_visu_epsilon))
  {
    InitRemontEps(lesMail, lesRef, divStock, charge, lesCondLim, lescontacts, resultats);
    avec_remont_eps = true;
    prepare = true;
  }
  if (Parmi(soustypeDeCalcul, prevision_visu_erreur))
  {
    // The error needs the matrix and vectors of the stress recovery, and InitErreur stops the run
    // if they are absent. They are prepared here unless the flag says they already are.
    if (!avec_remont_sigma)
    {
      InitRemontSigma(lesMail, lesRef, divStock, charge, lesCondLim, lescontacts, resultats);
      avec_remont_sigma = true;
    }
    InitErreur(lesMail, lesRef, divStock, charge, lesCondLim, lescontacts, resultats);
    avec_erreur = true;
    prepare = true;
  }
  return prepare;
}

bool Algori::CalculRemont(LesMaillages* lesMail, OrdreVisu::EnumTypeIncre, int num)
{
  // asked as at a last increment: in the modes that save the last increment the
  // recoveries follow every converged increment, so the outputs stay up to date
  if (!pa.SauvegardeAutorisee(num, tempsDerniereSauvegarde, true)) return false;
  // The stresses go first: RemontErreur solves with the matrix that RemontSigma has assembled and
  // prepared.
  if (avec_remont_sigma) RemontSigma(lesMail);
  if (avec_remont_eps) RemontEps(lesMail);
  if (avec_erreur) RemontErreur(lesMail);
  return avec_remont_sigma || avec_remont_eps || avec_erreur;
}

// Prepares two assembly cases: one numbers every stress component, the other only the first
// component of each node. The second gives a small matrix that serves for all components. With 100
// nodes and 6 components, the full case has 600 unknowns, while the matrix has 100 and is solved
// for 6 right-hand sides.
void Algori::InitRemontSigma(LesMaillages* lesMail, LesReferences* lesRef, DiversStockage*, Charge*,
                             LesCondLim* lesCondLim, LesContacts*, Resultats*)
{
  lesMail->Insert_coord1();
  lesMail->Inactive_ddl();
  lesMail->Plus_ddl_Sigma();
  lesMail->Active_ddl_Sigma();
  lesMail->ZeroDdl(true, false);
  nbddl_sigma = lesMail->NbTotalDdlActifs();
  // The case number and its assembly object are created on the first call only; later calls reuse
  // them and just refresh the nodal pointers.
  if (nbAssembSigma == nullptr)
  {
    nbAssembSigma = new Nb_assemb(lesMail->InitNouveauCasAssemblage(1));
    assSigma = new Assemblage(*nbAssembSigma);
  }
  // This numbering is made while all stress components are active, before the switch to the first
  // component alone.
  lesMail->MiseAJourPointeurAssemblage(*nbAssembSigma);

  const int nbcomp = ParaGlob::NbCompTens();
  lesMail->Inactive_ddl_Sigma();
  lesMail->Active_premier_ddl_Sigma();
  // Dividing by the number of components turns a count of dofs into a count of nodes: 600 / 6 =
  // 100. This is the size of the matrix and of each right-hand side.
  nbnoeud_sigma = lesMail->NbTotalDdlActifs(SIG11) / nbcomp;
  if (nbAssembSigma1 == nullptr)
  {
    nbAssembSigma1 = new Nb_assemb(lesMail->InitNouveauCasAssemblage(1));
    assSigma1 = new Assemblage(*nbAssembSigma1);
  }
  lesMail->MiseAJourPointeurAssemblage(*nbAssembSigma1);

  // The matrix and the vectors below are allocated once, with the node count of that moment, so
  // later calls rely on the same count. The algorithm keeps the first matrix of the table and
  // frees the others.
  if (mat_glob_sigma == nullptr)
  {
    Tableau<Mat_abstraite*> tab;
    Choix_matriciel(nbnoeud_sigma, tab, lesMail, lesRef, *nbAssembSigma1, lesCondLim, nullptr);
    mat_glob_sigma = tab(1);
    for (int i = 2; i <= tab.Taille(); ++i) delete tab(i);  // no substitute is used here
  }
  // Applied on each call, so a matrix kept from before still follows the current solver
  // parameters.
  mat_glob_sigma->Change_Choix_resolution(pa.Type_resolution(), pa.Type_preconditionnement());
  if (vglob_sigma == nullptr) vglob_sigma = new Tableau<Vecteur>(nbcomp, Vecteur(nbnoeud_sigma));
  if (vglobal_sigma == nullptr) vglobal_sigma = new Vecteur(nbnoeud_sigma * nbcomp);
}

// Numbers the ERREUR dofs in an assembly case of their own. No matrix is created, since the error
// is solved with the stress one, hence the check at the end and the need to call InitRemontSigma
// first.
void Algori::InitErreur(LesMaillages* lesMail, LesReferences*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                        Resultats*)
{
  lesMail->Inactive_ddl();
  lesMail->Plus_ddl_Erreur();
  lesMail->Active_ddl_Erreur();
  lesMail->ZeroDdl(true, false);
  nbddl_erreur = lesMail->NbTotalDdlActifs();
  if (nbAssembErreur == nullptr)
  {
    nbAssembErreur = new Nb_assemb(lesMail->InitNouveauCasAssemblage(1));
    assErreur = new Assemblage(*nbAssembErreur);
  }
  lesMail->MiseAJourPointeurAssemblage(*nbAssembErreur);
  if (mat_glob_sigma == nullptr || vglob_sigma == nullptr)
  {
    Arret_du_comptage_CPU();
    KV_ARRET("\n erreur la remontee des contraintes n'a pas ete faite, on ne peut pas continuer"
             << "\n Algori::InitErreur(...");
  }
}

void Algori::InitRemontEps(LesMaillages*, LesReferences*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                           Resultats*)
{
}

void Algori::RemontSigma(LesMaillages* lesMail)
{
  const int niveau = ParaGlob::NiveauImpression();
  if (niveau > 1)
    std::cout << "\n================================================================="
              << "\n          REMONTEE  DES CONTRAINTES AUX NOEUDS     "
              << "\n=================================================================\n";
  // All stress dofs are activated to be reset, then only the first component stays active for the
  // scalar assembly.
  lesMail->Inactive_ddl();
  lesMail->Active_ddl_Sigma();
  lesMail->ZeroDdl(true, false);
  lesMail->Inactive_ddl_Sigma();
  lesMail->Active_premier_ddl_Sigma();

  Tableau<Vecteur>& sm = *vglob_sigma;
  // The matrix and right-hand sides live on between calls and assembly adds to them, so the
  // previous recovery has to be wiped first.
  mat_glob_sigma->Initialise(0.);
  for (int k = 1; k <= sm.Taille(); ++k) sm(k).Zero();
  vglobal_sigma->Zero();

  // the stress across the plane of plane laws: one more right-hand side, when one holds it
  Vecteur sm33;
  Pour_chaque_element_meca(*lesMail, [&](ElemMeca& e, const Tableau<Noeud*>& noeuds) {
    const Element::Er_ResRaid r = e.ContrainteAuNoeud_ResRaid();
    const DdlElement& ddl = e.Tableau_de_Sig1();
    assSigma1->AssembMatSym(*mat_glob_sigma, *r.raidErr, ddl, noeuds);
    assSigma1->AssemSM(sm, *r.resErr, ddl, noeuds);
    if (r.resSig33 != nullptr)
    {
      // The vector is sized and zeroed at the first element that supplies this stress. Elements
      // without it add nothing here but still count in the matrix, so nodes they share with the
      // others are drawn towards 0.
      if (sm33.Taille() != nbnoeud_sigma)
      {
        sm33.Change_taille(nbnoeud_sigma);
        sm33.Zero();
      }
      assSigma1->AssemSM(sm33, *r.resSig33, ddl, noeuds);
    }
  });

  if (niveau > 9)
  {
    mat_glob_sigma->Affichage_ecran(" affichage de la matrice de raideur pour le calcul d'erreur ");
    for (int k = 1; k <= sm.Taille(); ++k)
      sm(k).Affichage_ecran(" affichage du second membre nb= " + std::to_string(k) + " ");
  }
  // Prepared once after assembly, then used for all the right-hand sides here and again by
  // RemontErreur.
  mat_glob_sigma->Preparation_resol();
  if (sm33.Taille() == 0)
    mat_glob_sigma->Simple_Resol_systID(sm, Mat_abstraite::tol_defaut, Mat_abstraite::maxit_defaut,
                                        Mat_abstraite::restart_defaut);
  else
  {
    // The extra right-hand side is appended so that one call solves everything: with 6 components,
    // tous holds 7 vectors and the last is sm33. The solutions are copied back because sm refers
    // to the member vectors read below.
    Tableau<Vecteur> tous(sm.Taille() + 1);
    for (int k = 1; k <= sm.Taille(); ++k) tous(k) = sm(k);
    tous(sm.Taille() + 1) = sm33;
    mat_glob_sigma->Simple_Resol_systID(tous, Mat_abstraite::tol_defaut, Mat_abstraite::maxit_defaut,
                                        Mat_abstraite::restart_defaut);
    for (int k = 1; k <= sm.Taille(); ++k) sm(k) = tous(k);
    sm33 = tous(sm.Taille() + 1);
  }
  // Called even when no element gave this stress: the null pointer then resets the nodes that hold
  // a value from before.
  Range_sig33(*lesMail, nbAssembSigma1->n, sm33.Taille() != 0 ? &sm33 : nullptr);
  if (niveau > 9)
    for (int k = 1; k <= sm.Taille(); ++k)
      sm(k).Affichage_ecran(" affichage de la composante nb= " + std::to_string(k) + " ");
  std::cout << "\n";

  const int nbcomp = ParaGlob::NbCompTens();
  // Reorders the solutions from one vector per component to all components of a node side by side.
  // With 6 components, component 2 of node 3 goes to (3 - 1) * 6 + 2 = 14. Both assembly cases
  // must therefore number the nodes in the same order.
  for (int m = 1; m <= nbnoeud_sigma; ++m)
    for (int n = 1; n <= nbcomp; ++n) (*vglobal_sigma)((m - 1) * nbcomp + n) = sm(n)(m);

  // The vector now covers all components, so they must be active again before it is spread with
  // the full numbering.
  lesMail->Active_ddl_Sigma();
  lesMail->PlusDelta_t(*vglobal_sigma, *nbAssembSigma);
  lesMail->ChangeDdla_tdt(*vglobal_sigma, *nbAssembSigma);
}

void Algori::RemontErreur(LesMaillages* lesMail)
{
  const int niveau = ParaGlob::NiveauImpression();
  if (niveau > 1)
    std::cout << "\n=========================================================================="
              << "\n   CALCUL D'ERREUR AUX ELEMENTS ET  REMONTEE  DES VALEURS AUX NOEUDS     "
              << "\n=========================================================================\n ";
  // One row of five values comes back per mesh: summed error, summed magnitude, their two maxima
  // over the elements, then the largest relative error.
  const Tableau<Tableau<double> > resume = lesMail->ErreurSurChaqueElement(1);
  if (niveau > 1)
    for (int m = 1; m <= resume.Taille(); ++m)
    {
      const Tableau<double>& r = resume(m);
      // The divisor is kept above zero for a mesh without stress. A summed error of 2 against a
      // summed magnitude of 50 prints 0.04.
      std::cout << "\n --- maillage: " << m << "\n cumul des erreurs sur les elements:  " << r(1)
                << " versus cumul de la |grandeur| observee = " << r(2)
                << "\n  ==> erreur cumulee relative= " << r(1) / std::max(r(2), ConstMath::trespetit)
                << "\n |maxi| sur les elements de l'erreur= " << r(3)
                << " versus |maxi| sur les element de la |grandeur| observee = " << r(4)
                << "\n ==>  maxi de l'erreur relative sur les element = " << r(5) << '\n';
    }

  lesMail->Inactive_ddl();
  lesMail->Active_ddl_Erreur();
  lesMail->ZeroDdl(true, false);
  lesMail->MiseAJourPointeurAssemblage(*nbAssembErreur);

  // The first stress vector is borrowed as right-hand side. Its solution was already copied to
  // vglobal_sigma, and RemontSigma zeroes it before using it again.
  Vecteur& sm = (*vglob_sigma)(1);
  sm.Zero();
  Pour_chaque_element_meca(*lesMail, [&](ElemMeca& e, const Tableau<Noeud*>& noeuds) {
    const Element::Er_ResRaid r = e.ErreurAuNoeud_ResRaid();
    // The error is a single scalar per node, so only the first residual vector is assembled. The
    // ERREUR numbering has to match that of the first stress component, because the matrix follows
    // the latter.
    assErreur->AssemSM(sm, *(*r.resErr)(1), e.Tableau_de_ERREUR(), noeuds);
  });
  // No new preparation is made: the matrix is still the one RemontSigma left ready.
  mat_glob_sigma->Simple_Resol_systID(sm, Mat_abstraite::tol_defaut, Mat_abstraite::maxit_defaut,
                                      Mat_abstraite::restart_defaut);
  lesMail->PlusDelta_t(sm, *nbAssembErreur);
  lesMail->Inactive_ddl_Erreur();
}

void Algori::RemontEps(LesMaillages*) {}
