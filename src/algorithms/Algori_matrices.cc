// Choice, sizing and resizing of the global matrices of an assembly case.

#include <algorithm>
#include <iostream>
#include <list>

#include "Resolin/MatBand.h"
#include "Resolin/MatLapack.h"
#include "Resolin/Mat_creuse_CompCol.h"
#include "Resolin/Mat_pleine.h"
#include "algorithms/Algori.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "containers/Basiques.h"
#include "elements/ElemMeca.h"
#include "enums/Enum_matrice.h"
#include "enums/Enum_preconditionnement.h"
#include "enums/Enum_type_resolution_matri.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "mesh/LesMaillages.h"

namespace {

// The n-th entry of a list (1-based); def when the list is shorter.
template <class T>
T Entree_liste(const std::list<T>& l, int n, T def)
{
  // With n below 1 or past the end no element matches and def comes back; an empty list therefore
  // also gives def. For a list of two entries, n = 2 gives the last one and n = 3 gives def.
  int i = 1;
  for (const T& x : l)
    if (i++ == n) return x;
  return def;
}

// True when a matrix of kind existant stands for the kind voulu (the dense and the
// LAPACK dense constructors give the square kind for the rectangle one).
bool Meme_stockage(Enum_matrice voulu, Enum_matrice existant)
{
  // Both arguments are folded in the same way, so the comparison is symmetric: RECTANGLE against
  // CARREE matches, while CARREE against CARREE_LAPACK does not, since a dense and a LAPACK dense
  // matrix are different classes.
  if (voulu == RECTANGLE) voulu = CARREE;
  if (voulu == RECTANGLE_LAPACK) voulu = CARREE_LAPACK;
  if (existant == RECTANGLE) existant = CARREE;
  if (existant == RECTANGLE_LAPACK) existant = CARREE_LAPACK;
  return voulu == existant;
}

// Why the storage kind cannot be solved by the method (nullptr when it can, and for the
// kinds not built here); symetrique: the tangent is assembled by its symmetric part; n:
// the order of the system. The symmetric bands with a whole tangent have their own check.
const char* Refus_resolution(Enum_matrice m, Enum_type_resolution_matri r, bool symetrique, int n)
{
  const bool iterative = Resolution_iterative(r);
  switch (m)
  {
    case CREUSE_COMPRESSEE_COLONNE:
      // The symmetry test comes before the test on the method, so that CHOLESKY on a whole tangent
      // gets the message that names the way out instead of passing as an accepted method.
      if (r == CHOLESKY && !symetrique)
        return "CHOLESKY n'utilise que le triangle superieur alors que l'assemblage n'est pas symetrique "
               "(SYMETRIE_MATRICE 0) : prendre GAUSS";
      if (r != CHOLESKY && r != GAUSS && !iterative)
        return "ce stockage se resout par CHOLESKY, GAUSS ou par une methode iterative (CONJUG_GRAD, BI_CONJUG_STAB, ...)";
      return nullptr;
    case CARREE_SYMETRIQUE_LAPACK:
      if (r != CHOLESKY && r != GAUSS) return "ce stockage ne se resout que par CHOLESKY";
      if (!symetrique)
        return "ce stockage ne garde qu'un triangle de la matrice alors que l'assemblage n'est pas symetrique "
               "(SYMETRIE_MATRICE 0)";
      return nullptr;
    case CARREE_LAPACK:
    case RECTANGLE_LAPACK:
      if (r != GAUSS && !iterative) return "ce stockage se resout par GAUSS ou par une methode iterative";
      return nullptr;
    case BANDE_NON_SYMETRIQUE_LAPACK:
      if (r != GAUSS && r != CHOLESKY && !iterative) return "ce stockage se resout par GAUSS ou par une methode iterative";
      return nullptr;
    case BANDE_SYMETRIQUE_LAPACK:
      if (r != CHOLESKY && r != GAUSS && !iterative) return "ce stockage se resout par CHOLESKY ou par une methode iterative";
      return nullptr;
    case BANDE_SYMETRIQUE:
      if (r != CHOLESKY && !iterative) return "ce stockage se resout par CHOLESKY ou par une methode iterative";
      return nullptr;
    case CARREE:
    case RECTANGLE:
      // The limit depends on the order of the system and not only on the kind: n = 3 goes on to
      // the tests below and is accepted, n = 4 is refused here.
      if (r == CRAMER && n > 3) return "CRAMER ne resout que les systemes de 1 a 3 inconnues";
      if (r == CHOLESKY && !symetrique)
        return "CHOLESKY n'utilise que le triangle inferieur alors que l'assemblage n'est pas symetrique "
               "(SYMETRIE_MATRICE 0) : prendre SYMETRISATION_PUIS_CHOLESKY, une methode iterative, ou GAUSS avec "
               "CARREE_LAPACK ou BANDE_NON_SYMETRIQUE_LAPACK";
      if (r != CHOLESKY && r != SYMETRISATION_PUIS_CHOLESKY && r != CRAMER && !iterative)
        return "ce stockage se resout par CHOLESKY, SYMETRISATION_PUIS_CHOLESKY, CRAMER ou par une methode iterative";
      return nullptr;
    // A kind that is not listed is not refused here; in Choix_matriciel it goes on to the default
    // case of the switch, which stops with its own message.
    default:
      return nullptr;
  }
}

// Why the iterative method cannot run with the preconditioner on the storage kind
// (nullptr when it can); the direct methods take no preconditioner.
const char* Refus_preconditionnement(Enum_matrice m, Enum_type_resolution_matri r, Enum_preconditionnement p)
{
  // This test must stay first: a direct method is accepted with whatever preconditioner stands in
  // the parameters, RIEN_PRECONDITIONNEMENT included, which the next test would refuse.
  if (!Resolution_iterative(r)) return nullptr;
  if (p == RIEN_PRECONDITIONNEMENT)
    return "les methodes iteratives demandent un preconditionnement (DIAGONAL, ICP ou ILU)";
  // DIAGONAL passes for each storage kind; ICP and ILU pass with the sparse storage only.
  if ((p == ICP || p == ILU) && m != CREUSE_COMPRESSEE_COLONNE)
    return "ce preconditionnement ne s'applique qu'au stockage CREUSE_COMPRESSEE_COLONNE : prendre DIAGONAL";
  return nullptr;
}

}  // namespace

// Prints a hint towards the sparse storage when a band of the given size in bytes is large. It
// changes no choice. The hint is skipped when pa.Type_matrice_lu() holds, at a print level below
// 1, and up to 200e6 bytes inclusive.
void Algori::Conseil_stockage_creux(double octets)
{
  if (conseil_creux_dit || pa.Type_matrice_lu() || octets <= 200e6 || ParaGlob::NiveauImpression() < 1) return;
  // The flag is raised only when the hint is really printed, so a small band met first does not
  // use it up; after that the hint does not come back, however many matrices or resizings follow.
  conseil_creux_dit = true;
  // The size is rounded to the nearest million bytes by adding 0.5 before the cut to an integer. A
  // half width of 300 for 100000 unknowns takes 300 * 100000 * 8 = 240e6 bytes and prints 240.
  std::cout << "\n *** remarque : le stockage en bande de la matrice de raideur occupe "
            << static_cast<long>(octets / 1e6 + 0.5) << " Mo ; la resolution directe creuse est bien plus rapide "
            << "et plus econome pour un tel maillage, dans para_syteme_lineaire :"
            << "\n     TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE"
            << "\n     TYPE_RESOLUTION CHOLESKY" << std::endl;
}

// Stops the three time counters together. The storage methods call it just before KV_ARRET, so
// that the counters are closed before the error is raised; a new error exit in them needs the same
// call first.
void Algori::Arret_phases_stockage()
{
  tempsInitialisation.Arret_du_comptage();
  tempsMiseAjourAlgo.Arret_du_comptage();
  tempsCalEquilibre.Arret_du_comptage();
}

// Keeps, for one assembly case, the band widths from which the later contact resizings start. The
// slot is cas.n; the table only grows, and an earlier record of the same slot is overwritten.
void Algori::Enregistre_para_stockage(const Nb_assemb& cas, int demi, int total)
{
  if (tab_para_stockage.Taille() < cas.n) tab_para_stockage.Change_taille(cas.n);
  ParaStockage& s = tab_para_stockage(cas.n);
  s.nbass = cas;
  s.demi = demi;
  s.total = total;
  // The widening of the linear conditions is cleared with each new record, so a caller that knows
  // it has to store it after this call, as Largeurs_bande_stockage does.
  s.lineaire = 0;
}

// Computes the half width and the total width of a band in three steps: the elements, then the
// contact, then the linear conditions, each sum being capped again. A widening counts once in demi
// and twice in total, as it acts on both sides of the diagonal. With n = 100, elements at 10 and
// 19, contact 4 and conditions 3, demi is 17 and total 19 + 8 + 6 = 33, that is 2 * 17 - 1.
void Algori::Largeurs_bande_stockage(int nbddl, Enum_matrice enumatrice, LesMaillages* lesMail,
                                      LesReferences* lesRef, const Nb_assemb& cas, LesCondLim* lesCondLim,
                                      bool contact_couple, int c_demi, int c_total, int c_cumule, int& demi,
                                      int& total)
{
  const bool lapack = (enumatrice != BANDE_SYMETRIQUE);
  // half widths and summed widenings never exceed n; total widths n for the program's
  // band, 2n-1 for the LAPACK bands
  const int borne_demi = nbddl;
  // The lower bound of 0 matters for an empty system, where 2n - 1 would be -1. For n = 12 the
  // total is capped at 23 for the LAPACK bands and at 12 for BANDE_SYMETRIQUE.
  const int borne_total = lapack ? std::max(2 * nbddl - 1, 0) : nbddl;
  lesMail->Largeur_Bande(demi, total, cas);
  demi = std::min(demi, borne_demi);
  total = std::min(total, borne_total);
  // The record is made here, before any widening: it must hold the width of the elements alone,
  // because Mise_a_jour_Choix_matriciel_contact adds the contact and the linear conditions to it
  // afresh at each change. Recorded later, the widenings would be counted twice.
  Enregistre_para_stockage(cas, demi, total);
  if (Affiche_si(4, 4))
    std::cout << "\n raideur: largeur de bande initiale pour les elements (en ddl) " << total << " ";
  if (contact_couple)
  {
    c_demi = std::min(c_demi, borne_demi);
    c_total = std::min(c_total, borne_total);
    c_cumule = std::min(c_cumule, borne_demi);
    if (Affiche_si(4, 4))
      std::cout << "\n augmentation de la largeur de bande pour les conditions de contact (en ddl) " << c_cumule
                << " ";
    demi = std::min(demi + c_cumule, borne_demi);
    total = std::min(total + 2 * c_cumule, borne_total);
  }
  // When there are no conditions, or Largeur_Bande returns false, the widths stay as they are and
  // the recorded linear widening stays at the 0 set by Enregistre_para_stockage.
  int l_demi = 0, l_total = 0, l_cumule = 0;
  if (lesCondLim != nullptr && lesCondLim->Largeur_Bande(l_demi, l_total, cas, lesMail, lesRef, l_cumule))
  {
    l_cumule = std::min(l_cumule, borne_demi);
    // Stored apart from the widths of the elements, so that a later contact resizing can add it
    // again. It is a one-sided widening, doubled by the readers that work on a total width.
    tab_para_stockage(cas.n).lineaire = l_cumule;
    if (Affiche_si(4, 4))
    {
      if (lapack)
        std::cout << "\n augmentation de largeur de bande pour les conditions lineaires (en ddl) " << l_cumule << " ";
      else
        std::cout << "\n augmentation de la largeur de bande pour les conditions lineaires (en ddl) " << l_cumule
                  << " ";
    }
    demi = std::min(demi + l_cumule, borne_demi);
    total = std::min(total + 2 * l_cumule, borne_total);
  }
  if (Affiche_si(4, 4))
  {
    std::cout << "\n largeur de bande finale (en ddl) " << total << " ";
    if (!lapack) std::cout << "\n stockage symetrique d'ou utilisation de la demi largeur= " << demi << " ";
  }
}

// Switches the parameters to an unsymmetric assembly when the contact is of type 2 or 4, slaves
// exist and at least one element carries a friction law. Returns true only when this call made the
// switch. Choix_matriciel reads the symmetry, the storage and the resolution from pa, so the
// switch has to come before it to count.
bool Algori::Assemblage_non_symetrique_si_frottement(const LesMaillages* lesMail, const LesContacts* lescontacts)
{
  const int c = pa.ContactType();
  if (lescontacts == nullptr || lesMail->NbEsclave() == 0 || (c != 2 && c != 4) || !pa.Symetrie_matrice())
    return false;
  // Both loops stop at the first element found with a friction law. An element that is not an
  // ElemMeca gives a null cast and counts as having none.
  bool frottement = false;
  for (int i = 1; i <= lesMail->NbMaillage() && !frottement; i++)
    for (int j = 1; j <= lesMail->Nombre_element(i) && !frottement; j++)
    {
      const ElemMeca* e = dynamic_cast<const ElemMeca*>(&lesMail->Element_LesMaille_const(i, j));
      frottement = e != nullptr && e->LoiDeFrottement() != nullptr;
    }
  if (!frottement)
    return false;
  // The names printed below are read after this call, so they show the storage and the resolution
  // in force once the parameters have been switched.
  pa.Passage_assemblage_non_symetrique();
  if (ParaGlob::NiveauImpression() > 2)
    std::cout << "\n contact avec frottement: assemblage non symetrique, stockage " << Nom_matrice(pa.Type_Matrice())
              << ", resolution " << Nom_resolution(pa.Type_resolution()) << " ";
  return true;
}

// Fills the table with one matrix for the main choice and one for each secondary choice. Each
// choice is checked against its method and preconditioner before anything is allocated for it. A
// matrix that already fits is kept, another one is deleted and replaced, so a pointer to an entry
// held elsewhere may be dead after this call.
Tableau<Mat_abstraite*> Algori::Choix_matriciel(int nbddl, Tableau<Mat_abstraite*>& tab_matglob, LesMaillages* lesMail,
                                                LesReferences* lesRef, const Nb_assemb& nb_casAssemb,
                                                LesCondLim* lesCondLim, LesContacts* lescontacts)
{
  int c_demi = 0, c_total = 0, c_cumule = 0;
  bool contact_couple = false;
  // The contact widths are asked for once and serve all the matrices. Largeurs_bande_stockage
  // receives them by value, so the caps it applies do not leak into the next matrix.
  if (lescontacts != nullptr) contact_couple = lescontacts->Largeur_Bande(c_demi, c_total, nb_casAssemb, c_cumule);

  const std::list<Enum_matrice>& l_mat = pa.Type_matrice_secondaire();
  const std::list<Enum_type_resolution_matri>& l_resol = pa.Type_resolution_secondaire();
  const std::list<Enum_preconditionnement>& l_precond = pa.Type_preconditionnement_secondaire();
  Dimensionne_tableau_matrices(tab_matglob);
  const int nb_mat = tab_matglob.Taille();

  for (int j = 1; j <= nb_mat; j++)
  {
    Enum_matrice enumatrice = pa.Type_Matrice();
    Enum_type_resolution_matri resol = pa.Type_resolution();
    Enum_preconditionnement precond = pa.Type_preconditionnement();
    if (j > 1)
    {
      // Matrix j reads entry j - 1 of the secondary lists. The lists of methods and
      // preconditioners may be shorter than the list of kinds: with two secondary matrices and one
      // secondary method, matrix 2 takes that method and matrix 3 falls back on the main one.
      enumatrice = Entree_liste(l_mat, j - 1, enumatrice);
      resol = Entree_liste(l_resol, j - 1, resol);
      precond = Entree_liste(l_precond, j - 1, precond);
    }
    if (const char* raison = Refus_resolution(enumatrice, resol, pa.Symetrie_matrice(), nbddl))
    {
      Arret_phases_stockage();
      KV_ARRET("\n *** Erreur : le stockage " << Nom_matrice(enumatrice) << " de la matrice " << j
                                            << " ne peut pas etre resolu par " << Nom_resolution(resol) << " : "
                                            << raison << "\n Algori::Choix_matriciel(... ) \n");
    }
    if (const char* raison = Refus_preconditionnement(enumatrice, resol, precond))
    {
      Arret_phases_stockage();
      KV_ARRET("\n *** Erreur : le stockage " << Nom_matrice(enumatrice) << " de la matrice " << j
                                            << " ne peut pas etre resolu par " << Nom_resolution(resol)
                                            << " avec le preconditionnement " << Nom_preconditionnement(precond)
                                            << " : " << raison << "\n Algori::Choix_matriciel(... ) \n");
    }
    // A reference to the slot of the table, not a copy of the pointer: the replacement made by the
    // lambda below must be seen in the table itself.
    Mat_abstraite*& mat = tab_matglob(j);
    // an existing entry of the right kind and of n rows and n columns is kept
    const bool de_taille = mat != nullptr && Meme_stockage(enumatrice, mat->Type_matrice()) && mat->Nb_ligne() == nbddl &&
                           mat->Nb_colonne() == nbddl;
    auto remplace = [&mat](Mat_abstraite* nouvelle) {
      // The new matrix is built before this body runs, as it is the argument of the call. If its
      // allocation throws, the old entry is still valid and owned by the table; the price is that
      // both exist for a moment. Deleting a null entry does nothing.
      delete mat;
      mat = nouvelle;
    };
    switch (enumatrice)
    {
      case CARREE:
      case RECTANGLE:
        if (!de_taille)
        {
          remplace(new Mat_pleine(nbddl, nbddl, 0.));
          // The constructor of Mat_pleine is given no method, so it is set afterwards; the
          // MatLapack constructors below take the method and the preconditioner directly.
          mat->Change_Choix_resolution(resol, precond);
        }
        break;
      case CARREE_LAPACK:
      case RECTANGLE_LAPACK:
        if (!de_taille) remplace(new MatLapack(nbddl, nbddl, false, 0., resol, precond));
        break;
      case CARREE_SYMETRIQUE_LAPACK:
        if (!de_taille) remplace(new MatLapack(nbddl, nbddl, true, 0., resol, precond));
        break;
      case BANDE_SYMETRIQUE:
      case BANDE_SYMETRIQUE_LAPACK:
      case BANDE_NON_SYMETRIQUE_LAPACK:
      {
        int demi = 0, total = 0;
        Largeurs_bande_stockage(nbddl, enumatrice, lesMail, lesRef, nb_casAssemb, lesCondLim, contact_couple, c_demi,
                                c_total, c_cumule, demi, total);
        // a band is kept only at the width now asked (the total width of the non-symmetric
        // LAPACK band may exceed the order)
        const int largeur = enumatrice == BANDE_NON_SYMETRIQUE_LAPACK ? total : demi;
        // The conversion to double comes first, so that the product is not made in int: a width of
        // 30000 for 100000 unknowns gives 3e9, beyond a 32-bit int.
        Conseil_stockage_creux(static_cast<double>(largeur) * nbddl * sizeof(double));
        // The flag de_taille does not serve here, since it asks for as many columns as rows, while
        // the columns of a band are its stored width. A band that is kept is set back to zero, as
        // a new one is filled with zero.
        if (mat != nullptr && Meme_stockage(enumatrice, mat->Type_matrice()) && mat->Nb_ligne() == nbddl &&
            mat->Nb_colonne() == largeur)
          mat->Initialise(0.);
        else if (enumatrice == BANDE_SYMETRIQUE)
        {
          remplace(new MatBand(BANDE_SYMETRIQUE, demi, nbddl, 0.));
          mat->Change_Choix_resolution(resol, precond);
        }
        else if (enumatrice == BANDE_SYMETRIQUE_LAPACK)
          remplace(new MatLapack(BANDE_SYMETRIQUE_LAPACK, demi, nbddl, true, 0., resol, precond));
        else
          remplace(new MatLapack(BANDE_NON_SYMETRIQUE_LAPACK, total, nbddl, false, 0., resol, precond));
        if (enumatrice != BANDE_NON_SYMETRIQUE_LAPACK && !pa.Symetrie_matrice())
        {
          Arret_phases_stockage();
          KV_ARRET("Erreur de type d'assemblage, le type de matrice choisit est symetrique"
                   << " alors que l'assemblage n'est pas symetrique !! \n"
                   << " Algori::Choix_matriciel(..)");
        }
        break;
      }
      case CREUSE_COMPRESSEE_COLONNE:
      {
        // the couplings of the linear conditions and of the contact elements join the
        // pattern when they are first assembled
        if (!de_taille)
        {
          // The initial pattern comes from the connections of the meshes alone and is built only
          // when a new matrix is needed, as the table of connections covers the whole case.
          Tableau<Tableau<int> > connexion;
          lesMail->Table_connexion(connexion, nb_casAssemb);
          remplace(new Mat_creuse_CompCol(nbddl, nbddl, connexion));
          mat->Change_Choix_resolution(resol, precond);
        }
        // Set on a kept matrix as well as on a new one. The cast relies on the steps above: the
        // entry has either just been built as a Mat_creuse_CompCol or reported this storage kind.
        static_cast<Mat_creuse_CompCol*>(mat)->Motif_extensible(true);
        break;
      }
      default:
        Arret_phases_stockage();
        KV_ARRET("\nErreur : valeur incorrecte ou non implanté du type  de matrice retenue, type  !\n"
                 << " = " << enumatrice << "\n Algori::Choix_matriciel(... ) \n");
    }
    if (Affiche_si(4, 4))
      std::cout << "\n stockage raideur" << enumatrice << " taille (entiers) :" << mat->Place() << std::endl;
  }
  return tab_matglob;
}

// Brings the table to one entry for the main matrix plus one for each secondary kind. The table
// owns its matrices, so the surplus ones are deleted before the cut, which would otherwise lose
// their pointers. With three entries and one secondary kind, entry 3 is deleted and the table cut
// to 2.
void Algori::Dimensionne_tableau_matrices(Tableau<Mat_abstraite*>& tab_matglob) const
{
  const int nb_mat = 1 + static_cast<int>(pa.Type_matrice_secondaire().size());
  for (int j = nb_mat + 1; j <= tab_matglob.Taille(); j++)
  {
    delete tab_matglob(j);
    tab_matglob(j) = nullptr;
  }
  if (tab_matglob.Taille() != nb_mat) tab_matglob.Change_taille(nb_mat);  // kept entries stay, new ones null
}

// Adapts the width of the existing bands to the present contact, or to the widths of a renumbering
// when they are given. It builds no matrix: the dense kinds hold all the couplings already and the
// sparse one grows by itself. The kinds in pa must be those with which the table was filled,
// because the casts below follow pa and not the matrix.
void Algori::Mise_a_jour_Choix_matriciel_contact(Tableau<Mat_abstraite*>& tab_matglob, const Nb_assemb& nb_casAssemb,
                                                 LesContacts* lescontacts, int niveau_substitution,
                                                 TroisEntiers* nouvelles_largeur_en_ddl)
{
  int c_demi = 0, c_total = 0, c_cumule = 0;
  bool contact_couple = false;
  if (lescontacts != nullptr) contact_couple = lescontacts->Largeur_Bande(c_demi, c_total, nb_casAssemb, c_cumule);
  Dimensionne_tableau_matrices(tab_matglob);
  const std::list<Enum_matrice>& l_mat = pa.Type_matrice_secondaire();
  const int nb_mat = tab_matglob.Taille();
  // Level 0 treats all the matrices, another level only the matrix of that rank. A rank above the
  // number of matrices gives an empty loop: with level 3 and two matrices, j would run from 3 to
  // 2.
  const int j_deb = (niveau_substitution == 0) ? 1 : niveau_substitution;
  const int j_fin = (niveau_substitution == 0) ? nb_mat : std::min(niveau_substitution, nb_mat);
  for (int j = j_deb; j <= j_fin; j++)
  {
    const Enum_matrice enumatrice = (j == 1) ? pa.Type_Matrice() : Entree_liste(l_mat, j - 1, pa.Type_Matrice());
    Mat_abstraite* mat = tab_matglob(j);
    switch (enumatrice)
    {
      case CARREE:
      case RECTANGLE:
      case CARREE_LAPACK:
      case CARREE_SYMETRIQUE_LAPACK:
      case RECTANGLE_LAPACK:
        break;
      case BANDE_SYMETRIQUE:
      case BANDE_SYMETRIQUE_LAPACK:
      case BANDE_NON_SYMETRIQUE_LAPACK:
      {
        if (mat == nullptr) break;  // never chosen: nothing to resize
        const bool symetrique = enumatrice != BANDE_NON_SYMETRIQUE_LAPACK;
        const int r = mat->Nb_ligne();
        // The columns are the stored width: the half width, diagonal included, for the symmetric
        // bands, and the total width for the non-symmetric one.
        const int ancien = mat->Nb_colonne();
        // no record yet for the case: the present width stands for the elements' one
        if (tab_para_stockage.Taille() < nb_casAssemb.n || tab_para_stockage(nb_casAssemb.n).nbass != nb_casAssemb)
        {
          // The missing width is derived from total = 2 * half - 1. A symmetric band of 10 is
          // recorded as 10 and 19; a non-symmetric one of 19 gives (19 + 1) / 2 = 10 and 19.
          if (symetrique)
            Enregistre_para_stockage(nb_casAssemb, ancien, 2 * ancien - 1);
          else
            Enregistre_para_stockage(nb_casAssemb, (ancien + 1) / 2, ancien);
        }
        // The reference is taken only now because the call above may resize the table, which could
        // leave an earlier reference dangling.
        ParaStockage& s = tab_para_stockage(nb_casAssemb.n);
        // the linear conditions stay imposed whatever the contact: their widening is kept
        int lin = symetrique ? s.lineaire : 2 * s.lineaire;
        // The starting value holds the elements and the linear conditions but no contact, so a
        // band widened for a contact can come back once that contact is gone. With 10 and 19
        // recorded and a linear widening of 3, it is 13 for a symmetric band and 25 for the other.
        int nouveau = (symetrique ? s.demi : s.total) + lin;
        // types 1 and 3 both change the frame of the slave's unknown: the masters couple
        // with every unknown the slave couples with, which the summed widening holds;
        // the widest contact element alone leaves some out, and the change of frame
        // then drops them from the tangent
        const bool par_repere = pa.ContactType() == 1 || pa.ContactType() == 3;
        if (nouvelles_largeur_en_ddl != nullptr)
        {
          // In the given widths, deux is the half width and un the total width with the
          // conditions, while trois is the half width kept as that of the elements. The record is
          // rewritten from trois, so that later calls without given widths start from the new
          // numbering.
          nouveau = symetrique ? nouvelles_largeur_en_ddl->deux : nouvelles_largeur_en_ddl->un;
          s.nbass = nb_casAssemb;
          s.demi = nouvelles_largeur_en_ddl->trois;
          s.total = 2 * nouvelles_largeur_en_ddl->trois - 1;
          // Renewed only for a case that already had a linear widening. With trois = 8 and deux =
          // 11 it becomes 3; the lower bound of 0 prevents a negative widening.
          if (s.lineaire > 0)
            s.lineaire = std::max(0, nouvelles_largeur_en_ddl->deux - nouvelles_largeur_en_ddl->trois);
          // the renumbering's widths hold the contact's couplings, not the change of frame's
          if (contact_couple && par_repere)
          {
            // The linear widening is read again since it may just have changed. With trois = 8, a
            // widening of 3 and a summed contact widening of 5, a symmetric band needs 8 + 5 + 3 =
            // 16, which wins over deux = 11.
            lin = symetrique ? s.lineaire : 2 * s.lineaire;
            const int elargi = std::min(c_cumule, r);
            nouveau = std::max(nouveau, (symetrique ? s.demi + elargi : s.total + 2 * elargi) + lin);
          }
        }
        else if (contact_couple)
        {
          int elargi = 0;
          if (par_repere)
          {
            elargi = std::min(c_cumule, r);
            nouveau = (symetrique ? s.demi + elargi : s.total + 2 * elargi) + lin;
          }
          else if (symetrique)
          {
            // For the other contact types the widest contact element is compared with the
            // elements, not added to them: with 10 for the elements, 14 for the contact and 3 for
            // the conditions, the half width is max(10, 14) + 3 = 17.
            nouveau = std::max(s.demi, std::min(c_demi, r)) + lin;
            // Serves the message only. It is negative when the contact is narrower than the
            // elements, and the print below then leaves it out.
            elargi = std::min(c_demi, r) - s.demi;
          }
          else
          {
            nouveau = std::max(s.total, std::min(c_total, 2 * r - 1)) + lin;
            elargi = std::min(c_demi, r) - s.demi;
          }
          if (nouveau > ancien && Affiche_si(4, 4))
          {
            std::cout << "\n propositon d'augmentation de la largeur de bande pour les conditions de contact (en ddl) ";
            if (par_repere || elargi > 0) std::cout << elargi;
            if (symetrique)
              std::cout << "old_1/2lb: " << ancien << " new_1/2lb: " << nouveau << " ";
            else
              std::cout << "old_lb: " << ancien << " new_lb: " << nouveau << " ";
          }
        }
        // The width stays between 1 and the full band, which is r for a half width and 2r - 1 for
        // a total one; the sums above may exceed it.
        nouveau = std::max(std::min(nouveau, symetrique ? r : 2 * r - 1), 1);
        // Any lack of width is corrected at once, since terms would fall outside the band, but a
        // band is narrowed only for a gain above 5 percent, to spare reallocations. From 100, a
        // need of 101 or of 94 resizes, a need of 96 leaves the matrix alone.
        if (ancien < nouveau || nouveau < 0.95 * ancien)
        {
          if (Affiche_si(4, 4))
          {
            if (symetrique)
              std::cout << "\n augmentation effective: LB/2+1 finale(en ddl) " << nouveau << " ";
            else
              std::cout << "\n augmentation effective: LB finale(en ddl) " << nouveau << " ";
          }
          // The two classes take their arguments in opposite orders: width then order for MatBand,
          // order then width for MatLapack. Swapped, they would still compile, as both are
          // integers.
          if (enumatrice == BANDE_SYMETRIQUE)
            static_cast<MatBand*>(mat)->Change_taille(nouveau, r);
          else
            static_cast<MatLapack*>(mat)->Change_taille(r, nouveau, 0.);
        }
        break;
      }
      case CREUSE_COMPRESSEE_COLONNE:
        break;  // the pattern grows by itself with the contact elements
      default:
        Arret_phases_stockage();
        KV_ARRET("\nErreur : valeur incorrecte ou non implante du type  de matrice retenue, type  !\n"
                 << " = " << enumatrice << "\n Algori::Mise_a_jour_Choix_matriciel_contact(... ) \n");
    }
    if (mat != nullptr && Affiche_si(4, 4))
      std::cout << "\n stockage raideur " << enumatrice << " taille (entiers) :" << mat->Place() << std::endl;
  }
}

// Renews the storage after a change of contact, with a renumbering of the unknowns when the
// parameters ask for it. It returns true when the storage was updated, even if the numbering
// stayed the same; *renumerote alone tells whether the unknowns moved. The flag
// nouvelle_situation_contact is only read here, so resetting it is up to the caller.
bool Algori::Gestion_stockage_et_renumerotation_avec_contact(bool premier_calcul, LesMaillages* lesMail,
                                                             bool& nouvelle_situation_contact, LesCondLim* lesCondLim,
                                                             LesReferences* lesRef,
                                                             Tableau<Mat_abstraite*>& tab_mato,
                                                             const Nb_assemb& nb_casAssemb, LesContacts* lescontacts,
                                                             int niveau_substitution, bool* renumerote)
{
  // Cleared before any return, so the caller never reads a stale value.
  if (renumerote != nullptr) *renumerote = false;
  ParaAlgoControle* actifs = ParaGlob::param->ParaAlgoControleActifs();
  const bool optim = (actifs != nullptr ? actifs : &pa)->Optimisation_numerotation() != 0;
  if (!premier_calcul && !nouvelle_situation_contact) return false;
  // Without renumbering only the widths are adapted, and a null lescontacts is accepted on this
  // path. The path below uses lescontacts directly and needs it.
  if (!optim)
  {
    Mise_a_jour_Choix_matriciel_contact(tab_mato, nb_casAssemb, lescontacts, niveau_substitution, nullptr);
    return true;
  }
  std::list<Condilineaire> liste_contact = lescontacts->ConnectionCLL();
  // With no contact relation there is nothing to add to the numbering: the method leaves both the
  // numbering and the storage as they are.
  if (liste_contact.empty()) return false;
  Tableau<Tableau<Condilineaire> > condCLL =
      premier_calcul ? lesCondLim->ConnectionCLL(lesMail, lesRef) : lesCondLim->Tab_CLinApplique();
  // The contact relations join the conditions as one more group at the end, so that the
  // renumbering sees all the couplings together. With 2 groups and 5 contact relations, the table
  // gets a third group of 5. The old size must be read before the change.
  const int nb = condCLL.Taille();
  condCLL.Change_taille(nb + 1);
  Tableau<Condilineaire>& dernier = condCLL(nb + 1);
  dernier.Change_taille(static_cast<int>(liste_contact.size()));
  int i = 1;
  for (const Condilineaire& c : liste_contact) dernier(i++) = c;
  if (Affiche_si(2, 2))
  {
    if (premier_calcul)
      std::cout << "\n -- renumerotation en tenant compte des elements de contact ";
    else
      std::cout << "\n -- renumerotation en tenant compte d'un changement de contact ";
  }
  TroisEntiers nouvelles_largeurs;
  const bool renum = lesMail->Renumerotation(*lesRef, condCLL, nouvelles_largeurs, &nb_casAssemb, true);
  if (renum)
  {
    if (renumerote != nullptr) *renumerote = true;
    // The order counts from here on: the contact elements must know the new indices before
    // Mise_a_jour_Choix_matriciel_contact asks them for their widths, and the widths of the
    // conditions must be completed before they are passed to it.
    lescontacts->Mise_a_jour_indice(lesMail->Indice());
    Largeurs_conditions_renumerotees(nouvelles_largeurs, lesMail, lesRef, nb_casAssemb, lesCondLim);
    // a sparse pattern follows the new positions of the unknowns: rebuilt from the meshes
    for (int j = 1; j <= tab_mato.Taille(); j++)
      if (Mat_creuse_CompCol* creuse = dynamic_cast<Mat_creuse_CompCol*>(tab_mato(j)))
      {
        // All the sparse entries are rebuilt, whatever niveau_substitution is, because the
        // numbering is common to all the matrices. The order stays the same: only the positions
        // change.
        Tableau<Tableau<int> > connexion;
        lesMail->Table_connexion(connexion, nb_casAssemb);
        creuse->Change_taille(creuse->Nb_ligne(), creuse->Nb_colonne(), connexion);
      }
    Mise_a_jour_Choix_matriciel_contact(tab_mato, nb_casAssemb, lescontacts, niveau_substitution,
                                        &nouvelles_largeurs);
  }
  else
    Mise_a_jour_Choix_matriciel_contact(tab_mato, nb_casAssemb, lescontacts, niveau_substitution, nullptr);
  return true;
}

void Algori::Largeurs_conditions_renumerotees(TroisEntiers& largeurs, LesMaillages* lesMail, LesReferences* lesRef,
                                              const Nb_assemb& cas, LesCondLim* lesCondLim)
{
  // The change of frame of a condition adds the row of its eliminated unknown to those of
  // its other unknowns: their couplings reach the element neighbours of that node, beyond
  // the span of the condition itself. The widening of the input conditions is then the
  // one of the storage without the renumbering (summed over the relations), taken at the
  // new positions, so that the band loses no term; the mass takes the same.
  int l_demi = 0, l_total = 0, l_cumule = 0;
  // Without conditions, or without any widening from them, the widths of the renumbering are left
  // untouched.
  if (lesCondLim == nullptr || !lesCondLim->Largeur_Bande(l_demi, l_total, cas, lesMail, lesRef, l_cumule)) return;
  // The widths can only grow here, and trois keeps the width of the elements alone. With trois =
  // 8, a summed widening of 3, deux = 9 and un = 17, the results are deux = 11 and un = max(17, 15
  // + 6) = 21.
  largeurs.deux = std::max(largeurs.deux, largeurs.trois + l_cumule);
  largeurs.un = std::max(largeurs.un, 2 * largeurs.trois - 1 + 2 * l_cumule);
}

// Counterpart of the method above for a change of the linear conditions, governed by a different
// parameter. It returns true only when a renumbering took place; otherwise it leaves the matrices
// alone.
bool Algori::Gestion_stockage_et_renumerotation_sans_contact(LesContacts* lescontacts, bool premier_calcul,
                                                             LesMaillages* lesMail, bool& nouvelle_situation_CLL,
                                                             LesCondLim* lesCondLim, LesReferences* lesRef,
                                                             Tableau<Mat_abstraite*>& tab_mato,
                                                             const Nb_assemb& nb_casAssemb, int niveau_substitution)
{
  ParaAlgoControle* actifs = ParaGlob::param->ParaAlgoControleActifs();
  const bool optim = (actifs != nullptr ? actifs : &pa)->Optimisation_pointeur_assemblage() != 0;
  if (!optim || (!premier_calcul && !nouvelle_situation_CLL)) return false;
  Tableau<Tableau<Condilineaire> > condCLL =
      premier_calcul ? lesCondLim->ConnectionCLL(lesMail, lesRef) : lesCondLim->Tab_CLinApplique();
  if (Affiche_si(2, 2))
    std::cout << "\n -- renumerotation des pointeurs d'assemblage en tenant compte des CLL ";
  TroisEntiers nouvelles_largeurs;
  if (!lesMail->Renumerotation(*lesRef, condCLL, nouvelles_largeurs, &nb_casAssemb, true)) return false;
  // Contact elements may exist even though they take no part in this renumbering; their indices
  // must follow before their widths are asked for in the loop below.
  if (lescontacts != nullptr) lescontacts->Mise_a_jour_indice(lesMail->Indice());
  Largeurs_conditions_renumerotees(nouvelles_largeurs, lesMail, lesRef, nb_casAssemb, lesCondLim);
  // a sparse pattern follows the new positions of the unknowns: rebuilt from the meshes;
  // the other storages are resized to the new widths
  Dimensionne_tableau_matrices(tab_mato);
  const std::list<Enum_matrice>& l_mat = pa.Type_matrice_secondaire();
  const int nb_mat = tab_mato.Taille();
  const int j_deb = (niveau_substitution == 0) ? 1 : niveau_substitution;
  const int j_fin = (niveau_substitution == 0) ? nb_mat : std::min(niveau_substitution, nb_mat);
  for (int j = j_deb; j <= j_fin; j++)
  {
    const Enum_matrice enumatrice = (j == 1) ? pa.Type_Matrice() : Entree_liste(l_mat, j - 1, pa.Type_Matrice());
    if (enumatrice != CREUSE_COMPRESSEE_COLONNE)
    {
      // The two calls must stay in this order: the first records the widths of the new numbering,
      // the second starts from that record to add the contact. The rank j is passed as the level
      // so that each call touches this matrix only; it is at least 1, so it is never taken for the
      // level 0 that means all.
      Mise_a_jour_Choix_matriciel_contact(tab_mato, nb_casAssemb, nullptr, j, &nouvelles_largeurs);
      // contact elements already there couple their nodes at the new places too
      if (lescontacts != nullptr)
        Mise_a_jour_Choix_matriciel_contact(tab_mato, nb_casAssemb, lescontacts, j, nullptr);
    }
    else if (Mat_creuse_CompCol* creuse = dynamic_cast<Mat_creuse_CompCol*>(tab_mato(j)))
    {
      // An entry not yet built gives a null cast and is skipped; Choix_matriciel will build its
      // pattern from the numbering then in force.
      Tableau<Tableau<int> > connexion;
      lesMail->Table_connexion(connexion, nb_casAssemb);
      creuse->Change_taille(creuse->Nb_ligne(), creuse->Nb_colonne(), connexion);
    }
  }
  return true;
}
