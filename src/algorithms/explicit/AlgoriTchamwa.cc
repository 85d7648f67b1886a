// Tchamwa calculation: construction, parameters of the command file and of the restart
// file, template of the command-file builder, XML schema.

#include "algorithms/explicit/AlgoriTchamwa.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/LectureParametres.h"
#include "assembly/Assemblage.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"

namespace
{
// Builds, copies and destroys the Tchamwa calculation, and moves its parameters between the
// command file, the restart file and memory. Construction sets defaults, then lets the reading
// mode decide whether lecture_Parametres replaces them. A restart then goes through
// Lecture_Base_info_Parametre, which must accept word for word what Ecrit_Base_info_Parametre
// wrote. These paths share phi, a pointer into paraTypeCalcul that is set again after each resize,
// and coef_X_Gt, which is derived from phi and has to be recomputed once phi has changed. The
// curve of variants 2 and 4 is handled here by name; the time loop looks up the curve itself.
const char* const kTchLecture = "\n AlgoriTchamwa::lecture_Parametres( ... ";
const char* const kTchReprise = "\n AlgoriTchamwa::Lecture_Base_info_Parametre( ... ";


// The place of the current record in the reading messages.
std::string TchLieu(const UtilLecture& e)
{
  const bool fr = ParaGlob::Francais();
  return (fr ? ", fichier " : ", file ") + e.Nom_fichier_courant() + (fr ? " ligne " : " line ") +
         std::to_string(e.Numero_ligne_courante());
}

// The next word of the current record.
std::string TchMot(UtilLecture& e)
{
  // The word stays empty when nothing is left on the record, so a caller that compares it with a
  // keyword ends in its error branch.
  std::string mot;
  *e.flot_donnee >> mot;
  return mot;
}

// Reads one number after a keyword already consumed; apres is that keyword and serves the message.
// A word that is not a number sets the stream's fail state, which the check reports with the place
// in the file.
template <class T>
T TchValeur(UtilLecture& e, const std::string& apres)
{
  T v{};
  *e.flot_donnee >> v;
  KV_VERIF(!e.flot_donnee->fail(), "\n erreur en lecture de la valeur qui suit " << apres << TchLieu(e) << kTchLecture);
  return v;
}

// The variants whose phi follows a curve.
bool TchPhiVariable(int type)
{
  return type == 2 || type == 4;
}
}  // namespace

// ------------------------------------------------------------------ construction

AlgoriTchamwa::AlgoriTchamwa() : AlgoriExplicite()
{
  std::cout << "\n constructeur par defaut de AlgoriTchamwa, ne doit pas etre utilise !!";
  Sortie(1);
}

AlgoriTchamwa::AlgoriTchamwa(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                             const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc)
    : AlgoriExplicite(dynamique_explicite_tchamwa, avec_typeDeCalcul, soustype, avec_soustypeDeCalcul, entreePrinc),
      tab_nb_assemb(3), tab_ddl_XVG(3, NU_DDL)
{
  // The defaults come first because they point phi at its entry, which the reading and the line
  // after it dereference.
  Defauts_parametres();
  // coef_X_Gt is taken again because the reading may have changed phi. With phi= 1.03 it becomes
  // 1.03 - 1.0 * 0.5 = 0.53 instead of the default 0.51.
  if (Parametres_selon_mode(entreePrinc))
    coef_X_Gt = *phi - coef_V_Gt * coef_X_Vtdt;
}

// The matrices, assemblers and step values are not taken from algo: they keep their null or zero
// initial values, so two objects do not delete the same matrix.
AlgoriTchamwa::AlgoriTchamwa(const AlgoriTchamwa& algo)
    : AlgoriExplicite(algo), coef_X_Gt(algo.coef_X_Gt), typeCalEqui(algo.typeCalEqui),
      CGamma_pourVarPhi(algo.CGamma_pourVarPhi), nom_CGamma_pourVarPhi(algo.nom_CGamma_pourVarPhi),
      degre_num_(algo.degre_num_), degre_deno_(algo.degre_deno_), tab_nb_assemb(3), tab_ddl_XVG(3, NU_DDL)
{
  paraTypeCalcul.Change_taille(1);
  // phi must point into this object's own table; the source's pointer would tie the copy to the
  // other object's parameter.
  phi = &paraTypeCalcul(1);
  // A curve named "_" is duplicated, and courbe_possedee records that this object must delete it.
  // A curve with another name is shared by pointer and is not deleted here.
  if (CGamma_pourVarPhi != nullptr && CGamma_pourVarPhi->NomCourbe() == "_")
  {
    CGamma_pourVarPhi = Courbe1D::New_Courbe1D(*algo.CGamma_pourVarPhi);
    courbe_possedee = true;
  }
}

AlgoriTchamwa::~AlgoriTchamwa()
{
  Libere();
  if (courbe_possedee)
    delete CGamma_pourVarPhi;
}

// Frees the matrices and assemblers and sets each pointer to null, so a second call deletes
// nothing twice. The base's pointer is tested before the loops: once Ass_G is null the comparison
// would no longer recognise the freed assembler.
void AlgoriTchamwa::Libere()
{
  // the base must not keep the assembler it was handed
  if (assemblage_principal == Ass_G)
    assemblage_principal = nullptr;
  for (Mat_abstraite** m : {&mat_masse, &mat_masse_sauve, &mat_visqueuse})
  {
    delete *m;
    *m = nullptr;
  }
  for (Assemblage** a : {&Ass_X, &Ass_V, &Ass_G})
  {
    delete *a;
    *a = nullptr;
  }
}

void AlgoriTchamwa::Defauts_parametres()
{
  paraTypeCalcul.Change_taille(1);
  phi = &paraTypeCalcul(1);
  *phi = 1.01;
  typeCalEqui = 1;
  // The position update spreads phi over two terms: half of dt V(t+dt) already brings 0.5 dt^2
  // GAMMA(t), and coef_X_Gt supplies the rest. With phi = 1.01 this gives 1.01 - 1.0 * 0.5 = 0.51,
  // and 0.5 + 0.51 is phi again.
  coef_X_Gt = *phi - coef_V_Gt * coef_X_Vtdt;
}

Algori* AlgoriTchamwa::New_idem(const Algori* algo) const
{
  // The type is checked before the static_cast below, which does no check of its own. The object
  // returned is allocated with new.
  if (algo->TypeDeCalcul() != dynamique_explicite_tchamwa)
  {
    std::cout << "\n *** erreur lors de la creation par copie d'un algo DYNA_EXP_TCHAMWA "
              << " l'algo passe en parametre est en fait : " << Nom_TypeCalcul(algo->TypeDeCalcul())
              << " arret !! " << std::flush;
    Sortie(1);
  }
  return new AlgoriTchamwa(*static_cast<const AlgoriTchamwa*>(algo));
}

bool AlgoriTchamwa::ActionInteractiveAlgo()
{
  std::cout << "\n commande? ";
  return false;
}

double AlgoriTchamwa::Phi_modifie(double phi_demande, int n, double v_moy, double valmin, double valmax)
{
  // Without averaging (n of 0 or less) the mean has no meaning and the requested factor is
  // returned unchanged.
  if (n <= 0)
    return phi_demande;
  // Testing the upper bound first also protects the division below: it is reached only when valmin
  // <= v_moy < valmax, so equal bounds cannot give a zero denominator.
  if (v_moy >= valmax)
    return 1.;
  // Linear passage from phi_demande at valmin to 1 at valmax, without a jump at either end. For
  // phi 1.03, bounds 10 and 1000 and a mean of 505: (495 * 1.03 + 495) / 990 = 1.015.
  if (v_moy >= valmin)
    return ((valmax - v_moy) * phi_demande + (v_moy - valmin)) / (valmax - valmin);
  return phi_demande;
}

// ------------------------------------------------------------------ command file

void AlgoriTchamwa::lecture_Parametres(UtilLecture& entreePrinc)
{
  paraTypeCalcul.Change_taille(1);
  phi = &paraTypeCalcul(1);
  // Without the parameter heading the plain scheme is kept: phi 1.01, variant 1. This method does
  // not touch coef_X_Gt; the constructor recomputes it after the reading.
  if (!Entete_parametres(entreePrinc))
  {
    *phi = 1.01;
    typeCalEqui = 1;
  }
  else
  {
    // Both searches are made before any word is consumed, since either parameter may be missing.
    // The reading itself is ordered: with both present, phi= must come first, and a record
    // starting with typeCalEqui= stops at the phi= test.
    const bool avec_phi = Contient(entreePrinc, "phi=");
    const bool avec_type = Contient(entreePrinc, "typeCalEqui=");
    std::string mot;
    *phi = 1.01;
    if (avec_phi)
    {
      mot = TchMot(entreePrinc);
      if (mot != "phi=")
      {
        std::cout << "\n erreur en lecture du parametre de l'algorithme de tchamwa "
                  << "\n on attendait le mot : phi= , au lieu de " << mot << TchLieu(entreePrinc) << kTchLecture;
        Sortie(1);
      }
      *phi = TchValeur<double>(entreePrinc, mot);
    }
    // A record such as "phi= 1.02" alone therefore gives variant 1, whatever the member held
    // before.
    typeCalEqui = 1;
    if (avec_type)
    {
      mot = TchMot(entreePrinc);
      if (mot != "typeCalEqui=")
      {
        std::cout << "\n erreur en lecture du type de calcul d'equilibre "
                  << "\n on attendait le mot : typeCalEqui= , au lieu de " << mot << TchLieu(entreePrinc) << kTchLecture;
        Sortie(1);
      }
      typeCalEqui = TchValeur<int>(entreePrinc, mot);
      if (typeCalEqui < 1 || typeCalEqui > 4)
      {
        std::cout << "\n erreur en lecture du type de calcul d'equilibre "
                  << "\n on attendait une valeur comprise entre 1 et 4 au lieu de: " << typeCalEqui << TchLieu(entreePrinc) << kTchLecture;
        Sortie(1);
      }
      // variant 4 names its curve as variant 2 does
      if (typeCalEqui == 2 || (typeCalEqui == 4 && Contient(entreePrinc, "CGamma_pourVarPhi=")))
      {
        mot = TchMot(entreePrinc);
        if (mot != "CGamma_pourVarPhi=")
        {
          std::cout << "\n erreur en lecture du mot cle pour la courbe de moderation "
                    << "\n on attendait le mot : CGamma_pourVarPhi= , au lieu de " << mot << TchLieu(entreePrinc) << kTchLecture;
          Sortie(1);
        }
        // Only the name is stored. The curve is found later by Verifie_phi_variable, when the
        // registered curves are at hand.
        nom_CGamma_pourVarPhi = TchMot(entreePrinc);
      }
      // The averaging group is optional but goes as a whole: n_=, then valmin_=, then valmax_=. If
      // it is absent n_ is left alone, and with its initial 0 Phi_modifie returns phi as
      // requested.
      if (typeCalEqui == 2 && Contient(entreePrinc, "n_="))
      {
        mot = TchMot(entreePrinc);
        if (mot != "n_=")
        {
          std::cout << "\n erreur en lecture du mot cle pour le nombre de pas  "
                    << "\n on attendait le mot : n_= , au lieu de " << mot << TchLieu(entreePrinc) << kTchLecture;
          Sortie(1);
        }
        n_ = TchValeur<int>(entreePrinc, mot);
        const std::string mot1 = TchMot(entreePrinc);
        // The value is read only behind the right keyword. Otherwise reading goes on to the next
        // word, so that the message below can show both words found rather than fail on a number.
        valmin_ = mot1 == "valmin_=" ? TchValeur<double>(entreePrinc, mot1) : 0.;
        const std::string mot2 = TchMot(entreePrinc);
        if (mot1 != "valmin_=" || mot2 != "valmax_=")
        {
          std::cout << "\n erreur en lecture des mots cle pour le mini et maxi de la moyenne  "
                    << "\n on attendait les mots : valmin_= et valmax_=, au lieu de " << mot1 << " " << mot2
                    << TchLieu(entreePrinc) << kTchLecture;
          Sortie(1);
        }
        valmax_ = TchValeur<double>(entreePrinc, mot2);
        // The bounds are compared with the absolute value of the mean, so a negative one would
        // have no sense.
        if (valmin_ < 0. || valmax_ < 0.)
        {
          std::cout << "\n erreur en lecture: les grandeurs valmax et valmin doivent etre positives  "
                    << "\n alors que l'on a lue valmax= " << valmax_ << " valmin= " << valmin_ << TchLieu(entreePrinc) << kTchLecture;
          Sortie(1);
        }
      }
      else if (typeCalEqui == 3)
      {
        mot = TchMot(entreePrinc);
        if (mot != "degre_num_")
        {
          std::cout << "\n erreur en lecture du mot cle degre_num_ on a lu  " << mot << TchLieu(entreePrinc) << kTchLecture;
          Sortie(1);
        }
        degre_num_ = TchValeur<int>(entreePrinc, mot);
        mot = TchMot(entreePrinc);
        if (mot != "degre_deno_")
        {
          std::cout << "\n erreur en lecture du mot cle degre_deno_ on a lu  " << mot << TchLieu(entreePrinc) << kTchLecture;
          Sortie(1);
        }
        degre_deno_ = TchValeur<int>(entreePrinc, mot);
        // Correction_pade has one formula for denominator degree 1 and uses the 1 - 2 formula for
        // anything else, with a numerator of degree 1 in both. Another degree let through here
        // would be computed as 1 - 2.
        if (degre_num_ != 1 || (degre_deno_ != 1 && degre_deno_ != 2))
        {
          std::cout << "\n erreur seul les degres de pade 1 - 1 ou 1 - 2 sont actuellement implante " << degre_deno_
                    << TchLieu(entreePrinc) << kTchLecture;
          Sortie(1);
        }
      }
      else if (typeCalEqui == 4)
      {
        // Variant 4 requires both keywords, in this order and written without "=", for example:
        // type4_inc_deb_ 0 type4_inc_deplace_ 0.
        mot = TchMot(entreePrinc);
        if (mot != "type4_inc_deb_")
        {
          std::cout << "\n erreur en lecture du mot cle type4_inc_deb_ on a lu  " << mot << TchLieu(entreePrinc) << kTchLecture;
          Sortie(1);
        }
        type4_inc_deb_ = TchValeur<double>(entreePrinc, mot);
        mot = TchMot(entreePrinc);
        if (mot != "type4_inc_deplace_")
        {
          std::cout << "\n erreur en lecture du mot cle type4_inc_deplace_ on a lu  " << mot << TchLieu(entreePrinc) << kTchLecture;
          Sortie(1);
        }
        type4_inc_deplace_ = TchValeur<double>(entreePrinc, mot);
      }
    }
    // The record is closed and the next one fetched only if something was read from it and it does
    // not hold a global keyword; otherwise it stays current for what follows.
    if ((avec_phi || avec_type) && !lecture_parametres::ContientMotCleGlobal(entreePrinc))
    {
      entreePrinc.Fin_enregistrement("les parametres de l'algorithme de tchamwa");
      entreePrinc.NouvelleDonnee();
    }
  }
  phi = &paraTypeCalcul(1);
  // The base part is read after the block of this scheme. The qualified name is needed: a plain
  // virtual call would come back to this method.
  Algori::lecture_Parametres(entreePrinc);
}

void AlgoriTchamwa::Info_commande_parametres(UtilLecture& entreePrinc)
{
  // The stream is dereferenced on the next line, so its presence is checked first.
  KV_VERIF(entreePrinc.Commande_pointInfo() != nullptr,
           "\n *** erreur: pas de fichier de commande en construction \n AlgoriTchamwa::Info_commande_parametres(... ");
  std::ofstream& sort = *entreePrinc.Commande_pointInfo();
  sort << "\n#-----------------------------------------------------------------------------"
       << "\n#|  parametres (falcultatifs ) associes au calcul de dynamique explicite      |"
       << "\n#|  avec le modele de Tchamwa - Wielgoz: (amortissement des freq numeriques)  |"
       << "\n#|  phi (facteur d'attenuation) un peu  sup à 1 (ex 1.01)                 |"
       << "\n#-----------------------------------------------------------------------------"
       << "\n"
       << "\n    PARA_TYPE_DE_CALCUL"
       << "\n  #  ........................................................."
       << "\n  # / facteur d'attenuation : phi = 1.01                    /"
       << "\n  #.........................................................."
       << "\n        phi= 1.01"
       << "\n  # <<<<<< la suite concerne des versions experimentales >>>>>>>>> "
       << "\n  # typeCalEqui= 2 : phi varie pour chaque ddl, suivant une courbe de moderation "
       << "\n  # fonction de la valeur absolue de l'acceleration du ddl "
       << "\n  # exemple:  phi= 1.01  typeCalEqui= 2  CGamma_pourVarPhi= fonc "
       << "\n  # on peut en plus faire la moyenne de l'acceleration sur n increments, et ponderer "
       << "\n  # phi entre 1 et la valeur demandee en fonction de cette moyenne: "
       << "\n  # valeur demandee. (|moy(i)| > valmax ) ==> 1 , (|moy(i)| < valmin) ==> phi, entre valmin et valmax "
       << "\n  # une variation lineaire, d'ou phi_modif(i), puis "
       << "\n  # phi_utilise(i) = (1. + (phi_modif(i)-1) * fonc(|gamma(i)|) "
       << "\n  # exemple: "
       << "\n  # phi= 1.03  typeCalEqui= 2  CGamma_pourVarPhi= fonc n_= 4  valmin_= 1.e1 valmax_= 1.e3 "
       << "\n  # typeCalEqui= 3 : correction de pade des positions, a partir du 11ieme increment "
       << "\n  # exemple: phi= 1.01  typeCalEqui= 3 degre_num_ 1 degre_deno_ 2 "
       << "\n  # actuellement sont implantes: degre 1 - 1 et 1 - 2  "
       << "\n  # typeCalEqui= 4 : comme 2 sans la moyenne, la courbe est indiquee de la meme maniere "
       << "\n  # exemple: phi= 1.01  typeCalEqui= 4 CGamma_pourVarPhi= fonc type4_inc_deb_ 0 type4_inc_deplace_ 0 "
       << "\n  #  type4_inc_deb_ : nb increment a partir duquel la fenetre avance "
       << "\n  #  type4_inc_deplace_ : nb increment tous les combiens on deplace la fenetre d'un noeud "
       << "\n   ";
  // The parameters common to the algorithms come after the block of the scheme, the order in which
  // lecture_Parametres reads them.
  Info_com_parametres(entreePrinc);
  sort << "\n" << std::endl;
}

void AlgoriTchamwa::SchemaXML_Algori(std::ofstream& sort, const Enum_IO_XML enu) const
{
  // The three types belong to the interactive actions section; for another section nothing is
  // written.
  if (enu != XML_ACTION_INTERACTIVE)
    return;
  // Pairs an opening tag with its documentation text; the loop below adds the identical closing
  // part, so a new type needs only one more entry.
  struct Type
  {
    const char* ouverture;
    const char* documentation;
  };
  static const Type types[] = {
      {"\n<xs:complexType name=\"INIT\" >", "\n      <xs:documentation> initialisation de l'algo "},
      {"\n<xs:complexType name=\"EXECUTION\" >",
       "\n      <xs:documentation> execution de l'ensemble de l'algo, sans l'initialisation et la derniere passe "},
      {"\n<xs:complexType name=\"FIN_ALGO_EXPLI\" >", "\n      <xs:documentation>  fin de l'algo "},
  };
  sort << "\n <!--  ********** algorithme dynamique explicite de Tchamwa ********************  -->";
  for (const Type& t : types)
    sort << t.ouverture << "\n    <xs:annotation>" << t.documentation << "\n      </xs:documentation>"
         << "\n    </xs:annotation>"
         << "\n</xs:complexType>";
}

// ------------------------------------------------------------------ restart file

void AlgoriTchamwa::Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas)
{
  // The order of the fields is fixed by the reader: the two steps, then w2_contact=, then
  // compteur_moy=. The last two are written only when they apply, which is why the reader has to
  // try for them.
  if (cas == 2)
  {
    // the step in use (that of the step control, not the last step shortened onto the final
    // time) and the critical step of the last check: a restart goes on with them
    sort << " deltat_en_cours= " << (deltat == pa.Deltat() ? pa.Deltat_du_pilotage() : deltat)
         << " deltat_critique= " << deltat_critique << " ";
    // the contact's springs that lowered the critical step so far (in this block, where its
    // records have always carried them; the other schemes' are in the common part)
    if (W2_contact() > 0.)
      sort << " w2_contact= " << W2_contact() << " ";
    // the increments in the current mean acceleration (variant 2)
    if (typeCalEqui == 2 && n_ > 0)
      sort << " compteur_moy= " << compteur_moy << " ";
    return;
  }
  if (cas != 1)
    return;
  // Gives for example "phi= 1.01 typeCalEqui= 2 CGamma_pourVarPhi fonc". The curve's label has no
  // "=" here, unlike in the command file, and the reader expects it so. The averaging and Pade
  // parameters are not in the record.
  sort << " phi= " << *phi << " "
       << "typeCalEqui= " << typeCalEqui << " ";
  if (TchPhiVariable(typeCalEqui))
    sort << " CGamma_pourVarPhi " << nom_CGamma_pourVarPhi;
}

AlgoriTchamwa::Etats_pas AlgoriTchamwa::Etats_pas_precedent(bool a_ecrire)
{
  Etats_pas etats;
  Etat_accelerations_pas_precedent(etats, a_ecrire);
  Etat_accelerations_equilibre_reprises(etats, a_ecrire);
  if (typeCalEqui != 2 || n_ <= 0)
    return etats;
  // When reading, the vectors must have their final size before their addresses are handed out.
  // X_t must therefore be sized already. CalEquilibre later finds matching sizes and does not
  // reset the restored mean.
  if (!a_ecrire && moy_gamma.Taille() != X_t.Taille())
  {
    moy_gamma.Change_taille(X_t.Taille());
    somme_gamma.Change_taille(X_t.Taille());
  }
  // When writing, a size that differs means that no mean has been set up for these unknowns, and
  // the pair is left out.
  if (moy_gamma.Taille() != X_t.Taille())
    return etats;
  // The list holds the addresses of the members, not copies: this object must outlive its use.
  etats.emplace_back("moy_gamma", &moy_gamma);
  etats.emplace_back("somme_gamma", &somme_gamma);
  return etats;
}

void AlgoriTchamwa::Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool disponible)
{
  if (cas == 2)
  {
    // Zero means that no step was restored; setting it first leaves that answer when the block is
    // not available.
    deltat_repris = deltat_critique_repris = 0.;
    if (!disponible)
      return;
    std::string mot1, mot2;
    double pas = 0., critique = 0.;
    ent >> mot1 >> pas >> mot2 >> critique;
    // The negated form !(pas > 0.) also rejects a NaN, which pas <= 0. would let through.
    if (ent.fail() || mot1 != "deltat_en_cours=" || mot2 != "deltat_critique=" || !(pas > 0.) || !(critique > 0.))
    {
      std::cout << "\n erreur en lecture du pas de temps de l'algorithme explicite: tchamwa"
                << "\n on attendait : deltat_en_cours= <pas> deltat_critique= <pas> , au lieu de " << mot1 << " "
                << pas << " " << mot2 << " " << critique << kTchReprise;
      Sortie(1);
    }
    deltat_repris = pas;
    deltat_critique_repris = critique;
    // absent from older records, without contact and without the mean: the closing label is
    // left to be read
    std::streampos debut = ent.tellg();
    // The optional fields are tried by reading ahead from debut, the end of the last field
    // accepted. With only "compteur_moy= 3" left, the first try consumes the label, does not
    // recognise it and returns to debut, and the second try reads it again and takes 3.
    std::string mot;
    double w2 = 0.;
    if (ent >> mot && mot == "w2_contact=" && ent >> w2 && w2 >= 0.)
    {
      // The larger value is kept, so a record cannot lower what is already known of the contact's
      // springs. debut then moves past this field, so a failed second try does not return before
      // it.
      Change_W2_contact(std::max(W2_contact(), w2));
      debut = ent.tellg();
    }
    else
    {
      // The error state is cleared before moving back, because seekg does nothing on a stream in
      // failure, as after a read past the end.
      ent.clear();
      ent.seekg(debut);
    }
    int compteur = 0;
    // If the counter is absent or negative, compteur_moy keeps its present value.
    if (ent >> mot && mot == "compteur_moy=" && ent >> compteur && compteur >= 0)
      compteur_moy = compteur;
    else
    {
      ent.clear();
      ent.seekg(debut);
    }
    return;
  }
  if (cas != 1)
    return;
  // the resize keeps the value of the command file
  paraTypeCalcul.Change_taille(1);
  phi = &paraTypeCalcul(1);
  if (disponible)
  {
    std::string mot;
    ent >> mot;
    if (mot != "phi=")
    {
      std::cout << "\n erreur en lecture du parametre de l'algorithme explicite: tchamwa"
                << "\n on attendait le mot : phi= , au lieu de " << mot << kTchReprise;
      Sortie(1);
    }
    // The values go through local variables and reach the members once both labels and the variant
    // have been checked.
    double valeur = 0.;
    ent >> valeur;
    KV_VERIF(!ent.fail(), "\n erreur en lecture de la valeur de phi" << kTchReprise);
    ent >> mot;
    if (mot != "typeCalEqui=")
    {
      std::cout << "\n erreur en lecture du parametre typeCalEqui: tchamwa"
                << "\n on attendait le mot : typeCalEqui= , au lieu de " << mot << kTchReprise;
      Sortie(1);
    }
    int type = 0;
    ent >> type;
    if (ent.fail() || type < 1 || type > 4)
    {
      std::cout << "\n erreur en lecture du type de calcul d'equilibre "
                << "\n on attendait une valeur comprise entre 1 et 4 au lieu de: " << type << kTchReprise;
      Sortie(1);
    }
    *phi = valeur;
    typeCalEqui = type;
    if (TchPhiVariable(typeCalEqui))
    {
      ent >> mot;
      if (mot != "CGamma_pourVarPhi")
      {
        std::cout << "\n erreur en lecture de la fonction CGamma_pourVarPhi,"
                  << " on attendait CGamma_pourVarPhi et on a lue " << mot
                  << "\n AlgoriTchamwa::Lecture_base_info_loi(...";
        Sortie(1);
      }
      // The name in the record replaces that of the command file, and the curve will be looked up
      // under it.
      ent >> nom_CGamma_pourVarPhi;
    }
  }
  // Done for an unavailable block too, where phi still holds the command file's value, so the
  // coefficient agrees with phi in both cases.
  coef_X_Gt = *phi - coef_V_Gt * coef_X_Vtdt;
}
