// Evaluation entries of the base: flattening of the typed arguments, global variables,
// the check and print after each evaluation.
//
// Every failure met inside an evaluation prints its message and throws ErrCalculFct_nD
// directly: going through Sortie would spend the run's one recoverable error exit.

#include <cmath>
#include <iostream>

#include "functions/fonctions_nD/ErrCalculFct_nD.h"
#include "enums/Ddl_etendu.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "geometry/Coordonnee.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Grandeur_geometrie.h"
#include "Resolin/Mat_abstraite.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurBH.h"
#include "tensors/ordre2/TenseurHB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// Shared by EchecTransfert and by the messages of Valeur_FnD, so both sets of refusals end with
// the same words.
const char* const FIN_TRANSFERT = " ce n'est pas normal !! ,  on arrete le calcul   ";

// Ends the message of a failed transfer.
[[noreturn]] void EchecTransfert()
{
  // The caller has already printed the precise reason without ending the line; the std::endl here
  // closes and flushes that message before the throw.
  std::cout << FIN_TRANSFERT << "\n Fonction_nD::Vers_tab_double(..." << std::endl;
  throw ErrCalculFct_nD();
}

// Component (k,l) of the tensor held by a family's quantity, whatever its variance.
double ComposanteTenseur(const TypeQuelconque::Grandeur& g, int k, int l)
{
  // The casts trust the tag completely: a quantity carrying one of these tags has to be of the
  // matching Grandeur class. Whatever is not HH, BH or HB is read as BB, so the caller must pass
  // nothing but tensor quantities.
  switch (g.Type_grandeurAssocie())
  {
    case TENSEURHH:
      return static_cast<const Grandeur_TenseurHH&>(g).RefConteneurTenseur()(k, l);
    case TENSEURBH:
      return static_cast<const Grandeur_TenseurBH&>(g).RefConteneurTenseur()(k, l);
    case TENSEURHB:
      return static_cast<const Grandeur_TenseurHB&>(g).RefConteneurTenseur()(k, l);
    default:
      return static_cast<const Grandeur_TenseurBB&>(g).RefConteneurTenseur()(k, l);
  }
}

// Openings of the refusal messages. The first serves the scalars, coordinates and tensors checked
// in the two Vers_tab_double overloads, the second the generic quantities checked in
// Verif_quelconques.
const char* const PB_EVOLUEES = "\n *** pb dans le transfert des grandeurs evoluees vers scalaires ";
const char* const PB_QUELCONQUES = "\n *** pb dans le transfert des grandeurs quelconques vers scalaires ";

}  // namespace

// ------------------------------------------------------------------ public entries

Tableau<double>* Fonction_nD::Valeur_FnD_tab_scalaire(Tableau<double>* t)
{
  try
  {
    // The arguments are already plain doubles, so t goes to the kind without flattening. Its size
    // is compared with nom_variables afterwards, inside Affiche_interne_valeurs_et_arguments,
    // which is why that call has to stay even when the print level asks for no output.
    Tableau<double>* res = Valeur_FnD_interne(t);
    // The indentation is passed by non-const reference and therefore needs a named variable. The
    // value 0 stands for no indentation.
    int decal = 0;
    Affiche_interne_valeurs_et_arguments(decal, t, *res, permet_affichage);
    return res;
  }
  catch (...)
  {
    RelanceSiSortie(false);
    std::cout << "\n ** erreur \n Valeur_FnD_tab_scalaire(..." << std::endl;
    Affiche(0);
    // Once past RelanceSiSortie, whatever was thrown inside leaves as ErrCalculFct_nD, so the
    // caller has one exception type to handle for a failed evaluation.
    throw ErrCalculFct_nD();
  }
}

// Evaluates from typed tables: scalars, coordinates, BB tensors and generic quantities are
// flattened into tab_di, one double per argument, and the kind then works on that table alone.
// tab_di is reused from one call to the next, so its contents hold good until the next flattening
// on the same function.
Tableau<double>* Fonction_nD::Val_FnD_Evoluee(Tableau<double>* val_ddl_enum, Tableau<Coordonnee>* coor_ddl_enum,
                                              Tableau<TenseurBB*>* tens_ddl_enum,
                                              Tableau<const TypeQuelconque*>* tqi, Tableau<int>* t_num_ordre)
{
  // Tested outside the try block, so this refusal leaves directly and the catch below does not add
  // its own message to it.
  if (!que_var_evoluees)
  {
    std::cout << "\n erreur appel Val_FnD_Evoluee(, variables non definies ! ";
    Affiche(0);
    throw ErrCalculFct_nD();
  }
  try
  {
    // This overload refuses a tab_di of the wrong size instead of resizing it, so the table must
    // have been dimensioned before the first call.
    Vers_tab_double(tab_di, val_ddl_enum, coor_ddl_enum, tens_ddl_enum, tqi, t_num_ordre);
    Tableau<double>* res = Valeur_FnD_interne(&tab_di);
    int decal = 0;
    Affiche_interne_valeurs_et_arguments(decal, &tab_di, *res, permet_affichage);
    return res;
  }
  catch (...)
  {
    RelanceSiSortie(false);
    std::cout << "\n ** erreur \n Valeur_FnD_Evoluee(..." << std::endl;
    throw ErrCalculFct_nD();
  }
}

// Same path as Val_FnD_Evoluee, but coordinates and tensors come from lists of quantities instead
// of tables. Both list pointers must designate the function's own lists, which the caller fills
// beforehand; Vers_tab_double compares the addresses and refuses others.
Tableau<double>* Fonction_nD::Valeur_FnD_Evoluee(Tableau<double>* val_ddl_enum, List_io<Ddl_enum_etendu>* li_enu_scal,
                                                 List_io<TypeQuelconque>* li_quelc,
                                                 Tableau<const TypeQuelconque*>* tqi, Tableau<int>* t_num_ordre)
{
  if (!que_var_evoluees)
  {
    std::cout << "\n erreur appel Val_FnD_Evoluee(, variables non definies ! ";
    Affiche(0);
    throw ErrCalculFct_nD();
  }
  try
  {
    Vers_tab_double(tab_di, val_ddl_enum, li_enu_scal, li_quelc, tqi, t_num_ordre);
    Tableau<double>* res = Valeur_FnD_interne(&tab_di);
    int decal = 0;
    Affiche_interne_valeurs_et_arguments(decal, &tab_di, *res, permet_affichage);
    return res;
  }
  catch (...)
  {
    RelanceSiSortie(false);
    std::cout << "\n ** erreur \n Valeur_FnD_Evoluee(..." << std::endl;
    Affiche(0);
    throw ErrCalculFct_nD();
  }
}

// Entry for a function whose arguments are all global variables. There is no table to flatten and
// none to hand over, so the kind has to find its values through the globals.
Tableau<double>* Fonction_nD::Valeur_pour_variables_globales()
{
  try
  {
    // a local argument is refused before the kind is reached
    if (nom_variables.Taille() != 0)
    {
      std::cout << "\n *** erreur d'appel de fonction nD, on ne devrait pas avoir de variables autre que globales !! "
                << "\n Fonction_nD::Affiche_interne_valeurs_arguments(...";
      Affiche(2);
      throw ErrCalculFct_nD();
    }
    Tableau<double>* res = Valeur_pour_variables_globales_interne();
    int decal = 0;
    // The null pointer tells the check that there is no local argument. It accepts this when
    // nom_variables is empty, which was established above.
    Affiche_interne_valeurs_et_arguments(decal, nullptr, *res, permet_affichage);
    return res;
  }
  catch (...)
  {
    RelanceSiSortie(false);
    std::cout << "\n ** erreur  Valeur_pour_variables_globales(..." << std::endl;
    throw ErrCalculFct_nD();
  }
}

// Places the values straight into tab_para, at the ranks held in num_var_ddl and
// num_var_quelconque, then evaluates that table. A null t_ddl or t_qi is skipped, and the
// corresponding slots keep what tab_para already holds. The last parameter is not read: each
// generic quantity supplies its scalar number 1.
Tableau<double>* Fonction_nD::Valeur_FnD(Tableau<Ddl_etendu>* t_ddl, Tableau<const TypeQuelconque*>* t_qi, Tableau<int>*)
{
  KV_VERIF(que_var_evoluees,
           "\n *** pb dans les parametres de passage pour l'appel de la fonction nD  "
               << "  les variables de passage ne sont pas tous des ddl etendue ou des grandeurs "
               << "  quelconque scalaire " << FIN_TRANSFERT << "\n Fonction_nD::Valeur(Tableau <Ddl_etendu>..." << std::endl);
  try
  {
    const int nb_ddl = tab_enu_etendu.Taille();
    if (t_ddl != nullptr)
    {
      // The table may be longer than needed: entries beyond nb_ddl are ignored.
      KV_VERIF(!(t_ddl->Taille() < nb_ddl),
               "\n *** pb dans le nombre de parametre de passage pour l'appel de la fonction nD  "
                   << "  taille t_ddl= " << t_ddl->Taille() << " alors qu'il est prevu " << nb_ddl << FIN_TRANSFERT
                   << "\n Fonction_nD::Valeur(Tableau <Ddl_etendu>..." << std::endl);
      // The rank in t_ddl is not the rank of the argument. With num_var_ddl = (1, 3) and
      // num_var_quelconque = (2), ddl values 5 and 7 and a quantity worth 9 give tab_para = (5, 9,
      // 7).
      for (int i = 1; i <= nb_ddl; ++i)
        tab_para(num_var_ddl(i)) = (*t_ddl)(i).ConstValeur();
    }
    if (t_qi != nullptr)
    {
      const int nb_q = tab_enu_quelconque.Taille();
      // Both bounds count: the loop stops at the shorter of the expected list and the table
      // received.
      for (int j = 1; j <= nb_q && j <= t_qi->Taille(); ++j)
      {
        const TypeQuelconque& q = *(*t_qi)(j);
        KV_VERIF(q.NbMaxiNumeroOrdre() <= 1,
                 "\n *** pb dans le nombre de parametre de passage pour l'appel de la fonction nD  "
                     << "  au niveau des parametres d'appel " << "  la grandeur quelconque " << j << "correspondante a "
                     << q.EnuTypeQuelconque().NomPlein() << " n'est pas une grandeur scalaire " << FIN_TRANSFERT
                     << "\n Fonction_nD::Valeur(Tableau <Ddl_etendu>..." << std::endl);
        tab_para(num_var_quelconque(j)) = q.GrandeurNumOrdre(1);
      }
    }
    Tableau<double>* res = Valeur_FnD_interne(&tab_para);
    // This entry prints by itself instead of calling Affiche_interne_valeurs_et_arguments, with
    // its own thresholds: results from level 5, and the arguments as well from level 6.
    if (permet_affichage > 4)
    {
      std::cout << "\n retour fonction: " << nom_ref << " : ";
      for (int k = 1; k <= res->Taille(); ++k)
        std::cout << " val(" << k << ")= " << (*res)(k);
      if (permet_affichage > 5)
      {
        std::cout << "\n parametres d'appel: ";
        for (int l = 1; l <= tab_para.Taille(); ++l)
          std::cout << " para(" << l << ")= " << tab_para(l);
      }
    }
    return res;
  }
  catch (...)
  {
    RelanceSiSortie(false);
    std::cout << "\n ** erreur \n Valeur_FnD(..." << std::endl;
    Affiche(0);
    Sortie(1);
  }
}

// Evaluates with the first nb arguments taken from a plain C array. The kind still receives a
// table of full size: with 3 variables and nb = 2, elements 1 and 2 are rewritten and element 3
// keeps its previous content. Both nb = 0 and nb = n are accepted.
double Fonction_nD::Val_avec_nbArgVariable(int nb, const double* valeurs)
{
  const int n = NbVariable();
  // Allocated at the first call, with the number of variables of that moment, then kept for the
  // following calls.
  if (tab_var_arg == nullptr)
    tab_var_arg = new Tableau<double>(n);
  if (nb > n || nb < 0)
  {
    std::cout << "\n *** erreur dans l'appel de la fonction " << nom_ref << " le nombre d'argument est superieur a " << n
              << " ce qui n'est pas prevu dans la definition de la fonction "
              << "\n Fonction_nD::Val_avec_nbArgVariable( ";
    if (ParaGlob::NiveauImpression() > 1)
      Affiche(0);
    std::cout << std::endl;
    Sortie(1);
  }
  // Tableau counts from 1 and the C array from 0, hence the shift by one.
  for (int i = 1; i <= nb; ++i)
    (*tab_var_arg)(i) = valeurs[i - 1];
  Tableau<double>* res = Valeur_FnD_interne(tab_var_arg);
  // Component 1 is the whole answer here; further components of the function are dropped.
  return (*res)(1);
}

// ------------------------------------------------------------------ flattening

void Fonction_nD::Verif_quelconques(const Tableau<const TypeQuelconque*>* tqi, const Tableau<int>* t_num_ordre) const
{
  // A function without generic arguments accepts whatever is passed for tqi and t_num_ordre, null
  // included, since neither will be read.
  if (tab_enu_quelconque.Taille() == 0)
    return;
  if (tqi == nullptr)
  {
    std::cout << PB_QUELCONQUES << "  tqi pointe sur NULL " << "  et il est prevu d'avoir des grandeurs quelconques !";
    EchecTransfert();
  }
  // Has to come before the loop below, which reads t_num_ordre at each rank of tqi.
  if (t_num_ordre != nullptr && t_num_ordre->Taille() != tqi->Taille())
  {
    std::cout << PB_QUELCONQUES << "  taille tqi  = " << tqi->Taille()
              << "  est different du nombre de numero d'ordre prevu !" << t_num_ordre->Taille();
    EchecTransfert();
  }
  // one quantity per generic argument, each holding the scalar asked for
  if (tqi->Taille() != tab_enu_quelconque.Taille())
  {
    std::cout << PB_QUELCONQUES << "  taille tqi  = " << tqi->Taille() << "  alors qu'il est prevu "
              << tab_enu_quelconque.Taille() << " grandeurs quelconques !";
    EchecTransfert();
  }
  // Here n is the number of the wanted scalar inside the quantity, counted from 1, and 1 when no
  // table of numbers is given. A quantity with 3 scalars accepts 1, 2 and 3; 0 and 4 are refused.
  for (int i = 1; i <= tqi->Taille(); ++i)
  {
    const TypeQuelconque* q = (*tqi)(i);
    const int n = (t_num_ordre != nullptr) ? (*t_num_ordre)(i) : 1;
    // The order of the tests matters: the pointer and the quantity behind it are tested before
    // NbMaxiNumeroOrdre is asked.
    if (q == nullptr || q->Const_Grandeur_pointee() == nullptr || n < 1 || n > q->NbMaxiNumeroOrdre())
    {
      std::cout << PB_QUELCONQUES << "  la grandeur quelconque " << i << " n'a pas de scalaire de numero " << n;
      EchecTransfert();
    }
  }
}

// Copies one scalar per generic argument into di, at the rank given by num_var_quelconque. It
// tests nothing itself: Verif_quelconques must have accepted the same tqi and t_num_ordre first,
// and di must cover the ranks written, as both Vers_tab_double overloads arrange.
void Fonction_nD::Transfert_quelconques(Tableau<double>& di, const Tableau<const TypeQuelconque*>* tqi,
                                        const Tableau<int>* t_num_ordre) const
{
  for (int i = 1; i <= tab_enu_quelconque.Taille(); ++i)
  {
    const int n = (t_num_ordre != nullptr) ? (*t_num_ordre)(i) : 1;
    const int g = num_var_quelconque(i);
    di(g) = (*tqi)(i)->GrandeurNumOrdre(n);
    if (permet_affichage > 9)
      std::cout << "\n num_variable= " << g << " di (num_variable)= " << di(g) << " nb_ordre= " << n
                << "\n grandeur: " << *(*tqi)(i);
  }
}

// Flattening from tables. The checks on every family come before the first write, so a refusal
// leaves di as it was; the transfer loops then index and dereference without further tests.
Tableau<double>& Fonction_nD::Vers_tab_double(Tableau<double>& di, const Tableau<double>* val_ddl_enum,
                                              const Tableau<Coordonnee>* coor_ddl_enum,
                                              const Tableau<TenseurBB*>* tens_ddl_enum,
                                              const Tableau<const TypeQuelconque*>* tqi, const Tableau<int>* t_num_ordre)
{
  const int nb_ddl = tab_enu_etendu.Taille();
  // The size must be exact: 3 extended ddl and 2 generic quantities need a table of 5.
  if (di.Taille() != nb_ddl + tab_enu_quelconque.Taille())
  {
    std::cout << PB_EVOLUEES << "  tab_enu_etendu.Taille()= " << nb_ddl
              << "  tab_enu_quelconque.Taille()= " << tab_enu_quelconque.Taille();
    EchecTransfert();
  }
  // bilan_var_evolue holds the number of entries expected per family: 1 for scalars, 2 for
  // coordinates, 3 for tensors. A family counted 0 is not examined, so its table may be null. The
  // scalar table must have the exact size, whereas the other two may be longer than needed.
  if (bilan_var_evolue(1) > 0)
  {
    if (val_ddl_enum == nullptr)
    {
      std::cout << PB_EVOLUEES << "  val_ddl_enum pointe sur NULL " << "  et il est prevu d'avoir des scalaires purs !";
      EchecTransfert();
    }
    if (val_ddl_enum->Taille() != bilan_var_evolue(1))
    {
      std::cout << PB_EVOLUEES << "  taille val_ddl_enum  = " << val_ddl_enum->Taille()
                << "  est different du nombre prevu !" << bilan_var_evolue(1);
      EchecTransfert();
    }
  }
  if (bilan_var_evolue(2) > 0)
  {
    if (coor_ddl_enum == nullptr)
    {
      std::cout << PB_EVOLUEES << "  coor_ddl_enum pointe sur NULL " << "  et il est prevu d'avoir des coordonnees !";
      EchecTransfert();
    }
    // one coordinate per family, each long enough for the components asked for
    bool ok = coor_ddl_enum->Taille() >= bilan_var_evolue(2);
    // Two numberings meet here: type_des_variables is indexed by the rank of the argument,
    // num_dans_coor and posi_ddl_enum by the rank i of the ddl. A request for component 3 of a
    // coordinate of dimension 2 sets ok to false and ends the loop.
    for (int i = 1; ok && i <= nb_ddl; ++i)
      if (type_des_variables(num_var_ddl(i)) == 2)
        ok = num_dans_coor(i) >= 1 && num_dans_coor(i) <= (*coor_ddl_enum)(posi_ddl_enum(i)).Dimension();
    if (!ok)
    {
      std::cout << PB_EVOLUEES << "  coor_ddl_enum ne contient pas les " << bilan_var_evolue(2)
                << " coordonnees prevues !";
      EchecTransfert();
    }
  }
  if (bilan_var_evolue(3) > 0)
  {
    if (tens_ddl_enum == nullptr)
    {
      std::cout << PB_EVOLUEES << "  tens_ddl_enum pointe sur NULL " << "  et il est prevu d'avoir des tenseurs !";
      EchecTransfert();
    }
    // A table that is too short makes ok false at once, and the loop condition then keeps it from
    // being indexed.
    bool ok = tens_ddl_enum->Taille() >= bilan_var_evolue(3);
    for (int i = 1; ok && i <= bilan_var_evolue(3); ++i)
      ok = (*tens_ddl_enum)(i) != nullptr;
    if (!ok)
    {
      std::cout << PB_EVOLUEES << "  tens_ddl_enum ne contient pas les " << bilan_var_evolue(3) << " tenseurs prevus !";
      EchecTransfert();
    }
  }
  // Last check before di is written; it covers the generic quantities that Transfert_quelconques
  // copies at the end.
  Verif_quelconques(tqi, t_num_ordre);

  if (permet_affichage > 9)
    std::cout << "\n\n detail pour Fonction_nD::Vers_tab_double( AVEC DES TABLEAUX  : FCT= " << nom_ref
              << "\n les variables: " << nom_variables;
  for (int i = 1; i <= nb_ddl; ++i)
  {
    const int g = num_var_ddl(i);
    const int p = posi_ddl_enum(i);
    // The family decides which table p refers to. For example, with g = 4, p = 2, type 3 and
    // indices (1,3), di(4) receives component (1,3) of the second tensor.
    switch (type_des_variables(g))
    {
      case 2:
        di(g) = (*coor_ddl_enum)(p)(num_dans_coor(i));
        if (permet_affichage > 9)
          std::cout << "\n Coordonnee: num_variable= " << g << " di (num_variable)= " << di(g)
                    << " posi_ddl_enum(ienu)= " << p << " num_dans_coor(" << i << ")= " << num_dans_coor(i)
                    << "\n coord= " << (*coor_ddl_enum)(p);
        break;
      case 3:
        di(g) = (*(*tens_ddl_enum)(p))(indices_tens(i).i, indices_tens(i).j);
        if (permet_affichage > 9)
        {
          std::cout << "\n num_variable= " << g << " di (num_variable)= " << di(g) << " posi_ddl_enum(ienu)= " << p
                    << " indices dans tenseur: (k,l)= (" << indices_tens(i).i << "," << indices_tens(i).j << ")"
                    << "\n tensBB= ";
          (*tens_ddl_enum)(p)->Ecriture(std::cout);
        }
        break;
      default:
        // Any type other than 2 or 3 is taken as a plain scalar, read at position p of
        // val_ddl_enum.
        di(g) = (*val_ddl_enum)(p);
        if (permet_affichage > 9)
          std::cout << "\n scalaire: num_variable= " << g << " di(num_variable)= " << di(g)
                    << " posi_ddl_enum(ienu)= " << p;
    }
  }
  Transfert_quelconques(di, tqi, t_num_ordre);
  return di;
}

// Flattening from lists. Scalars still arrive in a table, while coordinates and tensors are read
// through it_coor and it_tens. Unlike the table overload it enlarges di when that is too short,
// and does not shrink it when it is longer.
Tableau<double>& Fonction_nD::Vers_tab_double(Tableau<double>& di, const Tableau<double>* val_ddl_enum,
                                              const List_io<Ddl_enum_etendu>* li_enu_scal,
                                              const List_io<TypeQuelconque>* li_quelc,
                                              const Tableau<const TypeQuelconque*>* tqi, const Tableau<int>* t_num_ordre)
{
  // Addresses are compared, not contents: an equal copy of the list is refused. The positions used
  // below are those of the function's own lists, so the caller must work with these.
  if (li_enu_scal != &li_enu_etendu_scalaire)
  {
    std::cout << PB_EVOLUEES << "  la liste des enum etendu scalaires n'est pas celle fournie par la fonction";
    EchecTransfert();
  }
  // Needed because li_quelc itself is used just for printing. The values come through it_coor and
  // it_tens, so filling another list would have no effect on the arguments.
  if (li_quelc != &li_equi_Quel_evolue)
  {
    std::cout << PB_EVOLUEES << "  la liste des grandeurs evoluees non scalaire n'est pas celle fournie par la fonction";
    EchecTransfert();
  }
  const int nb_scal = static_cast<int>(li_enu_etendu_scalaire.size());
  if (nb_scal > 0)
  {
    if (val_ddl_enum == nullptr)
    {
      std::cout << PB_EVOLUEES << "  val_ddl_enum pointe sur NULL " << "  et il est prevu d'avoir " << nb_scal
                << " grandeurs scalaires !";
      EchecTransfert();
    }
    // The values must match the function's scalar list one for one; both missing and surplus
    // values are refused.
    if (val_ddl_enum->Taille() != nb_scal)
    {
      std::cout << PB_EVOLUEES << "  val_ddl_enum est de taille " << val_ddl_enum->Taille()
                << "  alors qu'il est prevu d'avoir " << nb_scal << " grandeurs scalaires !";
      EchecTransfert();
    }
  }
  Verif_quelconques(tqi, t_num_ordre);
  // the tables handed to the kind always have their full size
  if (di.Taille() < nom_variables.Taille())
    di.Change_taille(nom_variables.Taille());

  if (permet_affichage > 9)
    std::cout << "\n\n detail pour Fonction_nD::Vers_tab_double( AVEC DES LISTES  : FCT= " << nom_ref
              << "\n les variables: " << nom_variables << "\n li_evoluee_non_scalaire " << *li_quelc;
  for (int i = 1; i <= tab_enu_etendu.Taille(); ++i)
  {
    const int g = num_var_ddl(i);
    const int p = posi_ddl_enum(i);
    switch (type_des_variables(g))
    {
      case 2:
      {
        TypeQuelconque& q = *it_coor(p);
        // The cast assumes that it_coor leads to quantities holding a coordinate; the type is not
        // tested again.
        const Coordonnee& c = static_cast<const Grandeur_coordonnee*>(q.Const_Grandeur_pointee())->ConteneurCoordonnee_const();
        // The dimension is checked while di is being filled, so a refusal here leaves the slots of
        // the earlier arguments already rewritten, unlike in the table overload.
        if (num_dans_coor(i) < 1 || num_dans_coor(i) > c.Dimension())
        {
          std::cout << PB_EVOLUEES << "  la coordonnee de la liste est de dimension " << c.Dimension();
          EchecTransfert();
        }
        di(g) = c(num_dans_coor(i));
        if (permet_affichage > 9)
          std::cout << "\n Coordonnee: num_variable= " << g << " di (num_variable)= " << di(g)
                    << " posi_ddl_enum(ienu)= " << p << " num_dans_coor(" << i << ")= " << num_dans_coor(i)
                    << "\n coord= " << c;
        break;
      }
      case 3:
      {
        const TypeQuelconque& q = *it_tens(p);
        // The variance is taken from the quantity itself, so a tensor of the list may be HH, BH,
        // HB or BB, whereas the table overload takes BB tensors.
        di(g) = ComposanteTenseur(*q.Const_Grandeur_pointee(), indices_tens(i).i, indices_tens(i).j);
        if (permet_affichage > 9)
          std::cout << "\n num_variable= " << g << " di (num_variable)= " << di(g) << " posi_ddl_enum(ienu)= " << p
                    << " indices dans tenseur: (k,l)= (" << indices_tens(i).i << "," << indices_tens(i).j << ")"
                    << "\n tensBB= " << q;
        break;
      }
      default:
        di(g) = (*val_ddl_enum)(p);
        if (permet_affichage > 9)
          std::cout << "\n scalaire: num_variable= " << g << " di(num_variable)= " << di(g)
                    << " posi_ddl_enum(ienu)= " << p;
    }
  }
  Transfert_quelconques(di, tqi, t_num_ordre);
  return di;
}

// ------------------------------------------------------------------ global variables

int Fonction_nD::Scalaire_grandeur_globale(const TypeQuelconque& tq, bool vecteur_nomme, double& val)
{
  // Extracts one double from a global quantity. It returns 0 with the value in val, 1 when the
  // quantity is missing or of a sort not handled, and 2 for a named vector with several
  // components. val is written just in the first case.
  const TypeQuelconque::Grandeur* g = tq.Const_Grandeur_pointee();
  if (g == nullptr)
    return 1;
  const EnuTypeQuelParticulier p = g->Type_enumGrandeurParticuliere();
  switch (g->Type_structure_grandeurAssocie())
  {
    case TYPE_SIMPLE:
      switch (p)
      {
        case PARTICULIER_SCALAIRE_DOUBLE:
        case PARTICULIER_SCALAIRE_ENTIER:
        case PARTICULIER_DDL_ETENDU:
        case PARTICULIER_SCALAIRE_DOUBLE_NOMMER_INDICER:
          val = g->GrandeurNumOrdre(1);
          return 0;
        // This break leaves the inner switch and the next one the outer switch, so a named vector
        // goes on to the size tests below, just as one stored as TABLEAU_T does.
        case PARTICULIER_VECTEUR_NOMMER:
          break;
        default:
          return 1;
      }
      break;
    case TABLEAU_T:
      if (p != PARTICULIER_VECTEUR_NOMMER)
        return 1;
      break;
    default:
      return 1;
  }
  // Recup_Grandeurs_globales passes true for globals found by name and false for the enumerated
  // ones. An enumerated named vector is therefore refused with 1, even with a single component.
  if (!vecteur_nomme)
    return 1;
  // Three scalars give 2, so that the caller can print a specific message; an empty vector gives
  // 1; exactly one scalar is taken as the value.
  if (g->NbMaxiNumeroOrdre() > 1)
    return 2;
  if (g->NbMaxiNumeroOrdre() < 1)
    return 1;
  val = g->GrandeurNumOrdre(1);
  return 0;
}

// Refreshes val_glob from the global quantities: the enumerated ones first, then those known by
// name. The counter q runs on through both loops, so 2 enumerated and 3 named globals fill slots
// 1-2 and 3-5. Affiche_interne_valeurs_et_arguments reads them back in the same order, so the two
// must change together.
void Fonction_nD::Recup_Grandeurs_globales()
{
  if (val_glob.Taille() != NbVariable_globale())
    val_glob.Change_taille(NbVariable_globale());
  ParaGlob* para = ParaGlob::param;
  int q = 1;
  const char* const LIEU = "\n Fonction_nD::Recup_Grandeurs_globales(...";
  // Runs a presence test and adds the name of the function and its description to any failure,
  // including an exception raised by the lookup itself. The exception that leaves is again
  // ErrCalculFct_nD.
  auto presence = [&](auto&& verif) {
    try
    {
      verif();
    }
    catch (...)
    {
      RelanceSiSortie(false);
      std::cout << "\n ** erreur dans l'appel de la fonction " << nom_ref
                << " verifier la presence des grandeurs globales voulues " << LIEU << std::endl;
      Affiche(0);
      throw ErrCalculFct_nD();
    }
  };
  if (enu_variables_globale.Taille() > 0)
  {
    // The whole family is tested before its first value is read, so the loop that follows can
    // dereference the result of the lookup directly. A null ParaGlob counts as a missing global.
    presence([&] {
      for (int i = 1; i <= enu_variables_globale.Taille(); ++i)
        if (para == nullptr || para->GrandeurGlobal(enu_variables_globale(i)) == nullptr)
        {
          std::cout << "\n *** pb dans l'appel de la fonction " << nom_ref << " !! " << " la variable globale  "
                    << Nom_GrandeurGlobale(enu_variables_globale(i))
                    << ", n'est pas disponible, on ne peut pas continuer  " << LIEU << std::endl;
          Affiche(0);
          throw ErrCalculFct_nD();
        }
    });
    for (int i = 1; i <= enu_variables_globale.Taille(); ++i, ++q)
    {
      const TypeQuelconque& tq = *para->GrandeurGlobal(enu_variables_globale(i));
      double v = 0.;
      if (Scalaire_grandeur_globale(tq, false, v) != 0)
      {
        std::cout << "\n *** pb dans dans l'appel de la fonction " << nom_ref << " la variable globale  "
                  << Nom_GrandeurGlobale(enu_variables_globale(i))
                  << ", n'est pas prise en compte actuellement , on ne peut pas continuer  " << LIEU << std::endl;
        Affiche(0);
        throw ErrCalculFct_nD();
      }
      val_glob(q) = v;
      if (permet_affichage > 5)
        std::cout << "\n " << Nom_GrandeurGlobale(enu_variables_globale(i)) << " " << v;
    }
  }
  if (nom_variables_globales.Taille() > 0)
  {
    // At this point the enumerated values are already stored, so a missing named global leaves the
    // first slots of val_glob refreshed.
    presence([&] {
      for (int i = 1; i <= nom_variables_globales.Taille(); ++i)
        if (para == nullptr || para->GrandeurGlobal(nom_variables_globales(i)) == nullptr)
        {
          std::cout << "\n *** pb dans Fonction_expression_litterale_nD " << nom_ref << " !! "
                    << " la variable globale  " << nom_variables_globales(i)
                    << ", n'est pas disponible, on ne peut pas continuer  " << LIEU << std::endl;
          Affiche(0);
          throw ErrCalculFct_nD();
        }
    });
    for (int i = 1; i <= nom_variables_globales.Taille(); ++i, ++q)
    {
      const TypeQuelconque& tq = *para->GrandeurGlobal(nom_variables_globales(i));
      double v = 0.;
      const int r = Scalaire_grandeur_globale(tq, true, v);
      if (r == 2)
      {
        std::cout << "\n *** pb dans dans l'appel de la fonction " << nom_ref << " la variable globale  "
                  << nom_variables_globales(i) << ", correspond a un vecteur a plusieur composantes, ce n'est pas pris en "
                  << " compte pour l'intant, on ne peut pas continuer  ";
        // The quantity can be dereferenced here: code 2 is returned after the null test in
        // Scalaire_grandeur_globale.
        if (tq.Const_Grandeur_pointee()->Type_structure_grandeurAssocie() == TABLEAU_T)
          std::cout << "\n grandeur= " << tq << " NbMaxiNumeroOrdre()= " << tq.NbMaxiNumeroOrdre();
        std::cout << LIEU << std::endl;
        Affiche(0);
        throw ErrCalculFct_nD();
      }
      if (r != 0)
      {
        std::cout << "\n *** pb dans dans l'appel de la fonction " << nom_ref << " la variable globale  "
                  << nom_variables_globales(i) << ", n'est pas prise en compte actuellement , on ne peut pas continuer  "
                  << LIEU << std::endl;
        Affiche(0);
        throw ErrCalculFct_nD();
      }
      val_glob(q) = v;
      if (permet_affichage > 5)
        std::cout << "\n " << nom_variables_globales(i) << " " << v;
    }
  }
}

// ------------------------------------------------------------------ check and print

void Fonction_nD::Affiche_interne_valeurs_et_arguments(int& decal, const Tableau<double>* xi,
                                                       const Tableau<double>& res, int niveau) const
{
  // The two checks on the arguments run at every print level, 0 included; niveau governs the
  // output alone. L counts repeated names too, so a name read twice needs two values in xi.
  const int L = nom_variables.Taille();
  if (xi != nullptr && xi->Taille() != L)
  {
    std::cout << "\n *** erreur d'appel de fonction nD, le nombre d'arguments (" << xi->Taille()
              << ") n'est pas coherent avec les arguments lues (avec redondance) !! "
              << "\n Fonction_nD::Affiche_interne_valeurs_arguments(...";
    Affiche(2);
    throw ErrCalculFct_nD();
  }
  // A null table is accepted when the function has no local argument; an empty table passes as
  // well in that case.
  if (xi == nullptr && L != 0)
  {
    std::cout << "\n *** erreur d'appel de fonction nD, on ne devrait pas avoir de variables autre que globales !! "
              << "\n Fonction_nD::Affiche_interne_valeurs_arguments(...";
    Affiche(2);
    throw ErrCalculFct_nD();
  }
  // Level 4 prints the name and the results, 5 and 6 add the arguments, and 7 adds the globals.
  // From 8 on, the output shrinks to one compact line with the results, so 7 is the most detailed
  // level.
  if (niveau < 4)
    return;
  if (niveau > 7)
  {
    // With no indentation the text starts on a new line; otherwise it continues the current line
    // after the blanks.
    if (decal == 0)
      std::cout << "\n";
    SortBlanc(decal);
    std::cout << "--f:" << nom_ref << " : " << "=>";
    for (int k = 1; k <= res.Taille(); ++k)
      std::cout << " val(" << k << ")= " << res(k);
    return;
  }
  std::cout << "\n";
  SortBlanc(decal);
  std::cout << " --- fonction: " << nom_ref << " : ";
  if (niveau > 4 && L > 0)
  {
    std::cout << "\n";
    SortBlanc(decal);
    std::cout << " les_variables_lues: ";
    // Contient gives a single rank for a name, so comparing it with i prints a repeated name once:
    // of (x, y, x), two values appear instead of three.
    for (int i = 1; i <= L; ++i)
      if (nom_variables.Contient(nom_variables(i)) == i)
        std::cout << " " << nom_variables(i) << " = " << (*xi)(i);
  }
  if (niveau > 6)
  {
    // Same running rank as in Recup_Grandeurs_globales. A global whose slot does not exist yet in
    // val_glob is shown as 0.
    int q = 1;
    if (enu_variables_globale.Taille() > 0)
    {
      std::cout << "\n";
      SortBlanc(decal);
      std::cout << " enumeres_globaux: ";
      for (int i = 1; i <= enu_variables_globale.Taille(); ++i, ++q)
        std::cout << " " << Nom_GrandeurGlobale(enu_variables_globale(i)) << " = "
                  << (q <= val_glob.Taille() ? val_glob(q) : 0.);
    }
    if (nom_variables_globales.Taille() > 0)
    {
      std::cout << "\n";
      SortBlanc(decal);
      std::cout << " noms_variables_globales: ";
      for (int i = 1; i <= nom_variables_globales.Taille(); ++i, ++q)
        std::cout << " " << nom_variables_globales(i) << " = " << (q <= val_glob.Taille() ? val_glob(q) : 0.);
    }
  }
  SortBlanc(decal);
  std::cout << " ==>> retour fonction: ";
  for (int k = 1; k <= res.Taille(); ++k)
    std::cout << " val(" << k << ")= " << res(k);
}
