// Storage, computation and contact update of the global mass matrix.

#include <algorithm>
#include <iostream>

#include "Resolin/MatBand.h"
#include "Resolin/MatDiag.h"
#include "Resolin/MatLapack.h"
#include "Resolin/Mat_creuse_CompCol.h"
#include "Resolin/Mat_pleine.h"
#include "algorithms/Algori.h"
#include "assembly/Assemblage.h"
#include "blocks/Bloc.h"
#include "blocks/BlocDdlLim.h"
#include "blocks/DiversStockage.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"

namespace {

// True when a matrix of kind existant stands for the kind voulu (the dense and the
// LAPACK dense constructors give the square kind for the rectangle one).
bool Meme_stockage_masse(Enum_matrice voulu, Enum_matrice existant)
{
  // Both sides are brought to the square kind before the comparison, so a RECTANGLE request
  // accepts an existing CARREE matrix. The dense and LAPACK families stay distinct.
  if (voulu == RECTANGLE) voulu = CARREE;
  if (voulu == RECTANGLE_LAPACK) voulu = CARREE_LAPACK;
  if (existant == RECTANGLE) existant = CARREE;
  if (existant == RECTANGLE_LAPACK) existant = CARREE_LAPACK;
  return voulu == existant;
}

}  // namespace

// Returns a zeroed matrix of the kind set in the parameters, reusing mat_mass when its kind fits.
// The caller must keep the returned pointer, since the old matrix may have been deleted. demi
// serves the symmetric bands and total the non-symmetric one; the other kinds ignore both.
Mat_abstraite* Algori::Nouvelle_matrice_masse(int nbddl, Mat_abstraite* mat_mass, int demi, int total,
                                              LesMaillages* lesMail, const Nb_assemb& cas)
{
  const Enum_matrice enumatrice = pa.Type_Matrice();
  const Enum_type_resolution_matri resol = pa.Type_resolution();
  const Enum_preconditionnement precond = pa.Type_preconditionnement();
  // a current matrix is reused only when it is of the kind (it was made here before); else
  // the new one is made before the old one goes, so that a stop while making it leaves the
  // caller's matrix whole
  if (mat_mass != nullptr && !Meme_stockage_masse(enumatrice, mat_mass->Type_matrice()))
  {
    // The recursion goes one level deep, because a null matrix skips this test. A diagonal mass
    // also comes through here when a coupled storage is wanted.
    Mat_abstraite* nouvelle = Nouvelle_matrice_masse(nbddl, nullptr, demi, total, lesMail, cas);
    delete mat_mass;
    return nouvelle;
  }
  switch (enumatrice)
  {
    case CARREE:
    case RECTANGLE:
      if (mat_mass == nullptr) return new Mat_pleine(nbddl, nbddl, 0.);
      // The unchecked casts in this switch rely on the kind test above: whatever matrix arrives
      // here has the class that its case expects.
      static_cast<Mat_pleine*>(mat_mass)->Initialise(nbddl, nbddl, 0.);
      return mat_mass;
    case BANDE_SYMETRIQUE:
      if (mat_mass == nullptr) return new MatBand(BANDE_SYMETRIQUE, demi, nbddl, 0.);
      // MatBand takes the half width first and the size second, while the resizing of MatLapack
      // takes the size first. Its resizing is also given no fill value, hence the separate call
      // that sets the terms to zero.
      static_cast<MatBand*>(mat_mass)->Change_taille(demi, nbddl);
      mat_mass->Initialise(0.);
      return mat_mass;
    case CARREE_LAPACK:
    case RECTANGLE_LAPACK:
      if (mat_mass == nullptr) return new MatLapack(nbddl, nbddl, false, 0., resol, precond);
      static_cast<MatLapack*>(mat_mass)->Change_taille(nbddl, nbddl, 0.);
      return mat_mass;
    case CARREE_SYMETRIQUE_LAPACK:
      if (mat_mass == nullptr) return new MatLapack(nbddl, nbddl, true, 0., resol, precond);
      static_cast<MatLapack*>(mat_mass)->Change_taille(nbddl, nbddl, 0.);
      return mat_mass;
    case BANDE_SYMETRIQUE_LAPACK:
      if (mat_mass == nullptr) return new MatLapack(BANDE_SYMETRIQUE_LAPACK, demi, nbddl, true, 0., resol, precond);
      static_cast<MatLapack*>(mat_mass)->Change_taille(nbddl, demi, 0.);
      return mat_mass;
    case BANDE_NON_SYMETRIQUE_LAPACK:
      // The non-symmetric band needs the diagonals on both sides, so it receives the total width,
      // not the half width.
      if (mat_mass == nullptr)
        return new MatLapack(BANDE_NON_SYMETRIQUE_LAPACK, total, nbddl, false, 0., resol, precond);
      static_cast<MatLapack*>(mat_mass)->Change_taille(nbddl, total, 0.);
      return mat_mass;
    case CREUSE_COMPRESSEE_COLONNE:
    {
      // The pattern comes from the connections of the mesh, so it has to be rebuilt at each call,
      // even when the matrix is reused.
      Tableau<Tableau<int> > connexion;
      lesMail->Table_connexion(connexion, cas);
      if (mat_mass == nullptr) mat_mass = new Mat_creuse_CompCol(nbddl, nbddl, connexion);
      else static_cast<Mat_creuse_CompCol*>(mat_mass)->Change_taille(nbddl, nbddl, connexion);
      // the couplings of linear conditions and contact join the pattern when assembled
      static_cast<Mat_creuse_CompCol*>(mat_mass)->Motif_extensible(true);
      return mat_mass;
    }
    default:
      Arret_phases_stockage();
      KV_ARRET("\nErreur : valeur incorrecte ou non implante du type  de matrice retenue, type  !\n"
               << " = " << enumatrice << "\n Algori::Algori::Choix_matrice_masse(... ) \n");
  }
}

// A lumped mass without linear conditions gets a diagonal matrix. With linear conditions, which
// couple unknowns, it needs the storage of the stiffness, and a consistent mass takes that storage
// too. The matrix given may be deleted and replaced, so the caller must go on with the returned
// pointer.
Mat_abstraite* Algori::Choix_matrice_masse(int nbddl, Mat_abstraite* mat_mass, LesMaillages* lesMail,
                                           LesReferences* lesRef, const Nb_assemb& nb_casAssemb, LesContacts*,
                                           LesCondLim* lesCondLim)
{
  const Enum_calcul_masse type_masse = pa.Type_calcul_masse();
  const bool diagonale = (type_masse == MASSE_DIAG_COEF_EGAUX || type_masse == MASSE_DIAG_COEF_VAR);
  const bool cond_lin = lesCondLim != nullptr && lesCondLim->ExisteCondiLimite();
  // the unit width of a diagonal mass is recorded only where no stiffness has recorded the
  // elements' widths of the case: an implicit step resizes its stiffness from that record
  const bool sans_raideur =
      tab_para_stockage.Taille() < nb_casAssemb.n || tab_para_stockage(nb_casAssemb.n).nbass != nb_casAssemb;
  if (diagonale && !cond_lin)
  {
    if (mat_mass == nullptr)
    {
      mat_mass = new MatDiag(nbddl);
      if (Affiche_si(2, 2)) std::cout << "\n stockage initial matrice masse --> diagonal, nbddl= " << nbddl;
    }
    else
    {
      // A diagonal matrix is only resized; any other kind is deleted first. The terms need no
      // value here, since Cal_matrice_masse sets them to zero before it assembles.
      if (mat_mass->Type_matrice() == DIAGONALE)
        static_cast<MatDiag*>(mat_mass)->Change_taille(nbddl);
      else
      {
        delete mat_mass;
        mat_mass = new MatDiag(nbddl);
      }
      if (Affiche_si(2, 2)) std::cout << "\n changement stockage matrice masse --> diagonal, nbddl= " << nbddl;
    }
    if (sans_raideur) Enregistre_para_stockage(nb_casAssemb, 1, 1);
  }
  else if (diagonale)
  {
    // lumped masses in the stiffness' storage, with the band of the linear conditions
    if (sans_raideur) Enregistre_para_stockage(nb_casAssemb, 1, 1);
    int l_demi = 0, l_total = 0, l_cumule = 0;
    int demi = 0, total = 0;
    if (lesCondLim->Largeur_Bande(l_demi, l_total, nb_casAssemb, lesMail, lesRef, l_cumule))
    {
      // The 1 counts the main diagonal. A coupling distance of 4 gives a half width of 5 and a
      // total width of 9.
      demi = l_cumule + 1;
      total = 2 * l_cumule + 1;
    }
    else
    {
      // Without any widening from the conditions, the band covers the block of one node: in
      // dimension 3, a half width of 3 and a total width of 5.
      const int d = ParaGlob::Dimension();
      demi = d;
      total = 2 * d - 1;
    }
    // the total width of the non-symmetric LAPACK band may reach 2n-1, and stays odd
    demi = std::min(demi, nbddl);
    total = std::min(total, pa.Type_Matrice() == BANDE_NON_SYMETRIQUE_LAPACK ? std::max(2 * nbddl - 1, 1) : nbddl);
    // Must be read before the next call, which may delete the old matrix.
    const bool etait_diagonale = mat_mass != nullptr && mat_mass->Type_matrice() == DIAGONALE;
    mat_mass = Nouvelle_matrice_masse(nbddl, mat_mass, demi, total, lesMail, nb_casAssemb);
    if (Affiche_si(2, 2))
    {
      std::cout << "\n";
      if (etait_diagonale) std::cout << " changement de ";
      std::cout << " stockage matrice masse -->" << Nom_matrice(mat_mass->Type_matrice())
                << " nb_ligne= " << mat_mass->Nb_ligne() << " nb_col= " << mat_mass->Nb_colonne() << std::endl;
    }
  }
  else
  {
    // consistent mass: the stiffness' storage and widths (elements and linear conditions)
    const Enum_matrice enumatrice = pa.Type_Matrice();
    // These stay 0 for the dense and sparse storages, which do not use them.
    int demi = 0, total = 0;
    if (enumatrice == BANDE_SYMETRIQUE || enumatrice == BANDE_SYMETRIQUE_LAPACK ||
        enumatrice == BANDE_NON_SYMETRIQUE_LAPACK)
    {
      const bool lapack = enumatrice != BANDE_SYMETRIQUE;
      // A LAPACK band may hold all 2n-1 diagonals, so 7 for 4 unknowns, while MatBand is limited
      // to n.
      const int borne_total = lapack ? std::max(2 * nbddl - 1, 0) : nbddl;
      lesMail->Largeur_Bande(demi, total, nb_casAssemb);
      demi = std::min(demi, nbddl);
      total = std::min(total, borne_total);
      // the widening of the linear conditions that the stiffness recorded stays: the
      // resizings after a change of contact add it to the elements' widths
      const bool enregistre =
          tab_para_stockage.Taille() >= nb_casAssemb.n && tab_para_stockage(nb_casAssemb.n).nbass == nb_casAssemb;
      // The linear widening is read before the record is made again and written back after it. The
      // record takes the widths of the elements alone, before the conditions widen demi and total
      // below.
      const int lineaire = enregistre ? tab_para_stockage(nb_casAssemb.n).lineaire : 0;
      Enregistre_para_stockage(nb_casAssemb, demi, total);
      tab_para_stockage(nb_casAssemb.n).lineaire = lineaire;
      if (Affiche_si(4, 4))
        std::cout << "\n matrice masse: largeur de bande pour les elements (en ddl) " << total << " ";
      int l_demi = 0, l_total = 0, l_cumule = 0;
      if (lesCondLim != nullptr && lesCondLim->Largeur_Bande(l_demi, l_total, nb_casAssemb, lesMail, lesRef, l_cumule))
      {
        l_demi = std::min(l_demi, nbddl);
        l_total = std::min(l_total, borne_total);
        l_cumule = std::min(l_cumule, nbddl);
        if (Affiche_si(4, 4))
        {
          if (lapack)
            std::cout << "\n matrice masse: augmentation de la largeur de bande pour les conditions lineaires (en ddl) "
                      << l_cumule << " ";
          else
            std::cout << "\n matrice masse: largeur de bande pour les conditions lineaires (en ddl) " << l_total
                      << " ";
        }
        // The half width grows by the coupling distance and the total by twice that. With 6 and 11
        // for the elements and a distance of 4, they become 10 and 19, which keeps total = 2 *
        // demi - 1 as long as no bound applies.
        demi = std::min(demi + l_cumule, nbddl);
        total = std::min(total + 2 * l_cumule, borne_total);
      }
      if (Affiche_si(4, 4))
      {
        std::cout << "\n matrice masse: largeur de bande finale (en ddl) " << total << " ";
        if (!lapack) std::cout << "\n stockage symetrique d'ou utilisation de la demi largeur= " << demi << " ";
      }
    }
    mat_mass = Nouvelle_matrice_masse(nbddl, mat_mass, demi, total, lesMail, nb_casAssemb);
  }
  if (Affiche_si(4, 4))
    std::cout << "\n Taille du stockage masse " << mat_mass->Type_matrice()
              << " (taille en entiers) :" << mat_mass->Place() << std::endl;
  return mat_mass;
}

// Fills mat_masse from the elements and then the point masses. Its storage must have been chosen
// beforehand by Choix_matrice_masse, with the same type of mass. For a lumped mass the elements
// are first summed in the vector masse_diagonale, which stays available as a member.
void Algori::Cal_matrice_masse(LesMaillages* lesMail, Assemblage& Ass, Mat_abstraite& mat_masse,
                               const DiversStockage* divStock, LesReferences* lesRef, const Enum_ddl& N_ddl,
                               LesFonctions_nD* lesFonctionsnD)
{
  tempsCalMasse.Mise_en_route_du_comptage();
  const Enum_calcul_masse type_masse = pa.Type_calcul_masse();
  const bool diagonale = (type_masse == MASSE_DIAG_COEF_EGAUX || type_masse == MASSE_DIAG_COEF_VAR);
  // A consistent mass has terms off the diagonal that this storage cannot hold. The timer is
  // stopped before the error so that it is not left running.
  if (mat_masse.Type_matrice() == DIAGONALE && !diagonale)
  {
    tempsCalMasse.Arret_du_comptage();
    KV_ARRET("\n *** erreur, le stockage globale est diagonale et on veut "
             << " egalement une matrice masse consistante !! c'est incoherent. "
             << (ParaGlob::NiveauImpression() > 5 ? "\n Algori::Cal_matrice_masse( " : ""));
  }
  if (diagonale)
  {
    const int n = mat_masse.Nb_ligne();
    // The vector is kept from one call to the next and resized only when the number of unknowns
    // has changed.
    if (masse_diagonale == nullptr)
      masse_diagonale = new Vecteur(n);
    else if (masse_diagonale->Taille() != n)
      masse_diagonale->Change_taille(n);
    masse_diagonale->Zero();
  }
  mat_masse.Initialise(0.);
  const bool symetrique = pa.Symetrie_matrice();
  for (int nbMail = 1; nbMail <= lesMail->NbMaillage(); nbMail++)
    for (int ne = 1; ne <= lesMail->Nombre_element(nbMail); ne++)
    {
      Element& el = lesMail->Element_LesMaille(nbMail, ne);
      Mat_pleine* mat_elem = el.CalculMatriceMasse(type_masse);
      // For a lumped mass, the first row of the element matrix is read as the list of masses per
      // unknown and assembled like a second member. The full matrix is assembled only for a
      // consistent mass.
      if (diagonale)
        Ass.AssemSM(*masse_diagonale, mat_elem->Ligne_set(1), el.TableauDdl(), el.Tab_noeud());
      else if (symetrique)
        Ass.AssembMatSym(mat_masse, *mat_elem, el.TableauDdl(), el.Tab_noeud());
      else
        Ass.AssembMatnonSym(mat_masse, *mat_elem, el.TableauDdl(), el.Tab_noeud());
    }
  // The point masses are written straight into mat_masse, so this call has to come after the
  // matrix is set to zero.
  Ajout_masses_ponctuelles(lesMail, Ass, mat_masse, divStock, lesRef, N_ddl, lesFonctionsnD);
  if (diagonale)
  {
    if (mat_masse.Type_matrice() == DIAGONALE)
      static_cast<MatDiag&>(mat_masse) += *masse_diagonale;
    else
    {
      // The other storages receive the lumped masses through a temporary diagonal matrix, so the
      // addition concerns the diagonal terms only.
      MatDiag diag(mat_masse.Nb_ligne());
      diag += *masse_diagonale;
      mat_masse += diag;
    }
  }
  if (ParaGlob::NiveauImpression() > 9) mat_masse.Affichage_ecran(" affichage de la matrice masse ");
  tempsCalMasse.Arret_du_comptage();
}

// Adds the point masses to the diagonal of mat_masse without clearing it, so a second call on the
// same matrix would count them twice. Each block gives its mass as a fixed value, a function of
// global values or a function of the position of the node.
void Algori::Ajout_masses_ponctuelles(LesMaillages* lesMail, Assemblage& Ass, Mat_abstraite& mat_masse,
                                      const DiversStockage* divStock, LesReferences* lesRef, const Enum_ddl& N_ddl,
                                      LesFonctions_nD* lesFonctionsnD)
{
  // The method may be entered with the timer already running, as from Cal_matrice_masse. Only the
  // call that started it stops it, on the error paths too.
  const bool deja_en_route = tempsCalMasse.Comptage_en_cours();
  if (!deja_en_route) tempsCalMasse.Mise_en_route_du_comptage();
  if (divStock == nullptr)
  {
    if (!deja_en_route) tempsCalMasse.Arret_du_comptage();
    return;
  }
  const int cas = Ass.Nb_cas_assemb().n;
  // An axisymmetric computation has one direction less to load: dimension 3 gives 2.
  const int e = ParaGlob::Dimension() - (ParaGlob::AxiSymetrie() ? 1 : 0);
  const Tableau<BlocDdlLim<BlocScal_ou_fctnD> >& tab = divStock->TabMasseAddi();
  Tableau<double> masses(e);  // mass per direction of the node being treated
  for (int ib = 1; ib <= tab.Taille(); ib++)
  {
    const BlocDdlLim<BlocScal_ou_fctnD>& bloc = tab(ib);
    // The cast is not checked, so the reference named by the block must be one of nodes.
    const ReferenceNE& ref = static_cast<const ReferenceNE&>(lesRef->Trouve(bloc.NomRef(), bloc.NomMaillage()));
    Fonction_nD* fct = nullptr;
    bool par_noeud = false;
    if (bloc.Val() != nullptr)
      for (int k = 1; k <= e; k++) masses(k) = *bloc.Val();
    else if (bloc.Fct_nD() == nullptr)
    {
      if (!deja_en_route) tempsCalMasse.Arret_du_comptage();
      std::cout << "\n *** erreur de definition des masses ponctuelles aux noeuds"
                << " les infos lues ne sont pas correctes: ";
      bloc.Affiche();
      KV_ARRET("");
    }
    else
    {
      const std::string& nom = *bloc.Fct_nD();
      if (!lesFonctionsnD->Existe(nom))
      {
        if (!deja_en_route) tempsCalMasse.Arret_du_comptage();
        KV_ARRET("\n *** erreur dans la definition des masses ponctuelles via la fonction nD "
                 << nom << ", a priori cette fonction n'est pas disponible!! ");
      }
      fct = lesFonctionsnD->Trouve(nom);
      // Without variables of its own, the function gives the same result for the whole block, so
      // it is evaluated once here. One component applies to all the directions; e components give
      // one mass per direction.
      if (fct->Nom_variables().Taille() == 0)
      {
        const Tableau<double>& val = *fct->Valeur_pour_variables_globales();
        if (val.Taille() == 1)
          for (int k = 1; k <= e; k++) masses(k) = val(1);
        else if (val.Taille() == e)
          for (int k = 1; k <= e; k++) masses(k) = val(k);
        else
        {
          if (!deja_en_route) tempsCalMasse.Arret_du_comptage();
          KV_ARRET("\n *** erreur en retour de l'utilisation d'une fonction nD avec grandeur(s) globale(s)"
                   << " cas des masses ponctuelles sur la ref: " << ref.Nom()
                   << " en retour, le nombre de composante est different de 1 et la dimension de l'espace : " << e
                   << std::endl);
        }
      }
      else
      {
        par_noeud = true;
        // A value of -1 marks a dependence on the current position, the one at t or the initial
        // one. The computation stops when none of the three is marked, since the position is the
        // only local data given to the function.
        if (fct->Depend_M() != -1 && fct->Depend_Mt() != -1 && fct->Depend_M0() != -1)
        {
          if (!deja_en_route) tempsCalMasse.Arret_du_comptage();
          std::cout << "\n *** erreur en retour de l'utilisation d'une fonction nD "
                    << " cas des masses ponctuelles sur la ref: " << ref.Nom()
                    << " la fonction ne doit dependre que de M : valeur courante, ou a t "
                    << " ou au temps initial " << e << "\n fonction nD: ";
          fct->Affiche();
          KV_ARRET("");
        }
      }
    }
    for (int in = 1; in <= ref.Taille(); in++)
    {
      Noeud& noe = lesMail->Noeud_LesMaille(ref.Nbmaille(), ref.Numero(in));
      // A node without this unknown, or whose unknown is not assembled, out of service or not a
      // variable, receives no mass and is passed over without a message.
      if (noe.Existe(N_ddl) == 0 || noe.Pointeur_assemblage(N_ddl, cas) == -1 || !noe.En_service(N_ddl) ||
          !noe.UneVariable(N_ddl))
        continue;
      if (par_noeud)
      {
        Coordonnee M(e);
        if (fct->NbVariable() == e)
        {
          // The assignments follow one another, so when several dependences are marked the last
          // one wins: the initial position over the one at t, and that one over the current one.
          if (fct->Depend_M() < 0) M = *noe.Coord2();
          if (fct->Depend_Mt() < 0) M = noe.Coord1();
          if (fct->Depend_M0() < 0) M = noe.Coord0();
        }
        Tableau<Coordonnee> tab_M(1, M);
        const Tableau<double>& val = *fct->Val_FnD_Evoluee(nullptr, &tab_M, nullptr);
        // The masses are replaced for each node, with the same rule as above: one value for all
        // the directions, or one per direction.
        if (val.Taille() == 1)
          for (int k = 1; k <= e; k++) masses(k) = val(1);
        else if (val.Taille() == e)
          for (int k = 1; k <= e; k++) masses(k) = val(k);
        else
        {
          if (!deja_en_route) tempsCalMasse.Arret_du_comptage();
          KV_ARRET("\n *** erreur en retour de l'utilisation d'une fonction nD "
                   << " cas des masses ponctuelles sur la ref: " << ref.Nom()
                   << " en retour, le nombre de composante: " << val.Taille()
                   << " est different de 1 ou de la dimension de l'espace : " << e << std::endl);
        }
      }
      for (int k = 1; k <= e; k++)
      {
        // The unknowns of the directions are reached by counting from N_ddl, so they must follow
        // each other in Enum_ddl. Masses add up when a node belongs to several blocks.
        const int p = noe.Pointeur_assemblage(Enum_ddl(N_ddl + k - 1), cas);
        mat_masse(p, p) += masses(k);
      }
    }
  }
  if (!deja_en_route) tempsCalMasse.Arret_du_comptage();
}

// Returns null when the caller's matrix stays valid, resized in place or not, and the new matrix
// when a diagonal one was replaced. In that case the old one is already deleted and the caller
// must take the returned pointer.
Mat_abstraite* Algori::Mise_a_jour_type_et_taille_matrice_masse_en_explicite(int nbddl, Mat_abstraite* mat_mass,
                                                                             LesMaillages* lesMail,
                                                                             LesReferences*,
                                                                             const Nb_assemb& nb_casAssemb,
                                                                             LesContacts* lescontacts,
                                                                             bool agrandir_seulement)
{
  // Only contact types 1 and 3 adapt the storage here; for the others the matrix is left as it is.
  if (pa.ContactType() != 1 && pa.ContactType() != 3) return nullptr;
  int c_demi = 0, c_total = 0, c_cumule = 0;
  bool contact_couple = false;
  if (lescontacts != nullptr) contact_couple = lescontacts->Largeur_Bande(c_demi, c_total, nb_casAssemb, c_cumule);
  const int d = ParaGlob::Dimension();
  Mat_abstraite* resultat = nullptr;
  if (mat_mass->Type_matrice() != DIAGONALE)
  {
    const Enum_matrice enumatrice = mat_mass->Type_matrice();
    switch (enumatrice)
    {
      case CARREE:
      case RECTANGLE:
      case CARREE_LAPACK:
      case CARREE_SYMETRIQUE_LAPACK:
      case RECTANGLE_LAPACK:
        // The full storages already have room for any coupling, so contact changes nothing.
        break;
      case BANDE_SYMETRIQUE:
      case BANDE_SYMETRIQUE_LAPACK:
      case BANDE_NON_SYMETRIQUE_LAPACK:
      {
        const bool symetrique = enumatrice != BANDE_NON_SYMETRIQUE_LAPACK;
        const int r = mat_mass->Nb_ligne();
        // For the band storages the number of columns is the stored width, which is what gets
        // compared with the new one below.
        const int ancien = mat_mass->Nb_colonne();
        // The size is tested first so that the table is not read past its end. Without a record
        // for this case, a unit width serves as the base.
        if (tab_para_stockage.Taille() < nb_casAssemb.n || tab_para_stockage(nb_casAssemb.n).nbass != nb_casAssemb)
          Enregistre_para_stockage(nb_casAssemb, 1, 1);
        const ParaStockage& s = tab_para_stockage(nb_casAssemb.n);
        int nouveau = symetrique ? s.demi : s.total;
        if (contact_couple)
        {
          const int elargi = std::min(c_cumule, r);
          // The contact is added to the recorded widths, not to the current ones, so the widenings
          // of successive contacts do not pile up. With recorded widths of 6 and 11 and a distance
          // of 3, the new ones are 9 and 17.
          nouveau = symetrique ? s.demi + elargi : s.total + 2 * elargi;
          if (nouveau > ancien && Affiche_si(4, 4))
          {
            std::cout << "\n propositon d'augmentation de la largeur de bande pour les conditions de contact (en ddl) "
                      << elargi;
            if (symetrique)
              std::cout << "old_1/2lb: " << ancien << " new_1/2lb: " << nouveau << " ";
            else
              std::cout << "old_lb: " << ancien << " new_lb: " << nouveau << " ";
          }
        }
        // A symmetric band keeps at least the block of one node and at most the size of the
        // matrix. The general band stays between 1 and 2r-1.
        if (symetrique)
          nouveau = std::max(std::min(nouveau, r), std::min(d, r));
        else
          nouveau = std::max(std::min(nouveau, 2 * r - 1), 1);
        // A band that is too narrow is always enlarged, but it is reduced only for a gain above 5
        // percent and when the caller allows it, which avoids resizing at each small change of
        // contact. From 100, a need of 96 changes nothing while 94 reduces it.
        if (ancien < nouveau || (nouveau < 0.95 * ancien && !agrandir_seulement))
        {
          if (Affiche_si(4, 4))
          {
            if (symetrique)
              std::cout << "\n augmentation effective: LB/2+1 finale(en ddl) " << nouveau << " ";
            else
              std::cout << "\n augmentation effective: LB finale(en ddl) " << nouveau << " ";
          }
          if (enumatrice == BANDE_SYMETRIQUE)
            static_cast<MatBand*>(mat_mass)->Change_taille(nouveau, r);
          else
            static_cast<MatLapack*>(mat_mass)->Change_taille(r, nouveau, 0.);
        }
        break;
      }
      case CREUSE_COMPRESSEE_COLONNE:
        break;  // the pattern grows by itself with the contact elements
      default:
        Arret_phases_stockage();
        KV_ARRET("\nErreur : valeur incorrecte ou non implante du type  de matrice retenue, type  !\n"
                 << " = " << enumatrice << "\n Algori::Mise_a_jour_type_et_taille_matrice_masse_en_explicite(... ) \n");
    }
    if (Affiche_si(4, 4))
      std::cout << "\n stockage matrice masse " << enumatrice << " taille (entiers) :" << mat_mass->Place()
                << std::endl;
  }
  else
  {
    // a diagonal mass becomes the stiffness' storage, wide enough for the contact couplings
    Enregistre_para_stockage(nb_casAssemb, 1, 1);
    // Without contact coupling, the diagonal is still replaced, by a band that covers the block of
    // one node. With a distance of 5, the widths are 6 and 11.
    int demi = d, total = 2 * d - 1;
    if (contact_couple)
    {
      demi = c_cumule + 1;
      total = 2 * c_cumule + 1;
    }
    // the general LAPACK band holds 2n-1 diagonals (its width stays odd), the others n
    demi = std::min(demi, nbddl);
    total = std::min(total, pa.Type_Matrice() == BANDE_NON_SYMETRIQUE_LAPACK ? std::max(2 * nbddl - 1, 1) : nbddl);
    if (Affiche_si(1, 1))
      std::cout << "\n augmentation de la largeur de bande pour les conditions de contact (en ddl) " << c_cumule
                << " new_lb: " << total << " ";
    // the new storage is made before the old one goes: a stop while making it leaves the
    // caller's matrix whole
    Mat_abstraite* nouvelle = Nouvelle_matrice_masse(nbddl, nullptr, demi, total, lesMail, nb_casAssemb);
    delete mat_mass;
    // This changes the local pointer only; the caller learns of the new matrix through resultat.
    mat_mass = nouvelle;
    if (Affiche_si(2, 2))
      std::cout << "\n"
                << " changement de "
                << " stockage matrice masse -->" << Nom_matrice(mat_mass->Type_matrice())
                << " nb_ligne= " << mat_mass->Nb_ligne() << " nb_col= " << mat_mass->Nb_colonne();
    resultat = mat_mass;
  }
  if (Affiche_si(6, 6))
    std::cout << "\n Taille du stockage masse " << mat_mass->Type_matrice()
              << " (taille en entiers) :" << mat_mass->Place() << std::endl;
  return resultat;
}
