// The power curves (expoaff, expo_n, expo2_n): their texts, exactly as the users and the
// restart files see them.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/Courbe_expo2_n.h"
#include "functions/courbes/Courbe_expo_n.h"
#include "functions/courbes/Courbe_expoaff.h"
#include "functions/courbes/LesCourbes1D.h"

namespace {

struct Cas
{
  EnumCourbe1D type;
  const char* mot_cle;     // keyword of the kind in a command file
  const char* classe;      // class named in the texts
  const char* copie;       // kind named by a copy from another kind
  const char* exemple;     // head of the example of the command template
  const char* coeffs;      // kind named above the example's coefficients
};

const Cas cas[] = {
    {COURBE_EXPOAFF, "COURBE_EXPOAFF", "Courbe_expoaff", "EXPOAFF", "expoaff ( f(x) = gamma + alpha |x|**n )",
     "expoaff"},
    {COURBE_EXPO_N, "COURBE_EXPO_N", "Courbe_expo_n", "COURBE_EXPO_N", "COURBE_EXPO_N ( f(x) = (gamma + alpha * x)**n )",
     "COURBE_EXPO_N"},
    {COURBE_EXPO2_N, "COURBE_EXPO2_N", "Courbe_expo2_n", "COURBE_EXPO2_N",
     "COURBE_EXPO2_N ( f(x) = (gamma + alpha * x*x)**n )", "COURBE_EXPO2_N"},
};

// Builds a curve of kind t from s.
void CopieDe(EnumCourbe1D t, const Courbe1D& s)
{
  if (t == COURBE_EXPOAFF) Courbe_expoaff c(s);
  else if (t == COURBE_EXPO_N) Courbe_expo_n c(s);
  else Courbe_expo2_n c(s);
}

// Reads one curve named c of the section; returns the read error code and what was printed.
int Lit(const std::string& section, LesCourbes1D& reg, std::string& sortie)
{
  FichierCourbes f(std::string("les_courbes_1D\n") + section + "les_fonctions_nD\n");
  int code = 0;
  sortie = kvtest::CaptureCout([&] {
    try
    {
      reg.Lecture(*f.lecteur);
    }
    catch (UtilLecture::ErrNouvelleDonnee& e)
    {
      code = e.code;
    }
  });
  return code;
}

TEST(CourbesPuissance, TextesDeChaqueSorte)
{
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.classe);
    const std::string classe = k.classe;
    LesCourbes1D reg;
    std::string sortie;
    ASSERT_EQ(Lit(std::string("c ") + k.mot_cle + "\n gamma= 1.5 alpha= -0.1 n= 1.3\n", reg, sortie), 0) << sortie;
    Courbe1D* c = reg.Trouve("c");

    // restart record, at the restart precision whatever the stream held
    std::ostringstream bi;
    bi.precision(3);
    c->Ecriture_base_info(bi, 1);
    EXPECT_EQ(bi.str(), " " + classe + "   gamma= 1.5 alpha= -0.10000000000000001 n= 1.3");
    std::istringstream ent(bi.str() + " suite");
    std::unique_ptr<Courbe1D> relue(Courbe1D::New_Courbe1D("r", k.type));
    relue->Lecture_base_info(ent, 1);
    std::string mot;
    ent >> mot;
    EXPECT_EQ(mot, "suite");
    EXPECT_EQ(relue->Valeur(0.7), c->Valeur(0.7));
    std::istringstream faux(" Autre_courbe gamma= 1 alpha= 2 n= 3");
    KV_EXPECT_STOP(relue->Lecture_base_info(faux, 1),
                   "\n erreur dans la vérification du type de courbe lue \n " + classe + "::Lecture_base_info(... ");

    // display and completeness, at the default precision of the console
    const std::streamsize precision = std::cout.precision(6);
    EXPECT_EQ(kvtest::CaptureCout([&] { c->Affiche(); }),
              "\n " + classe + ": nom_ref= c\n alpha=-0.1 n= 1.3 gamma= 1.5");
    std::unique_ptr<Courbe1D> vide(Courbe1D::New_Courbe1D("v", k.type));
    bool complet = true;
    const std::string incomplet = kvtest::CaptureCout([&] { complet = vide->Complet_courbe(); });
    EXPECT_FALSE(complet);
    if (ParaGlob::NiveauImpression() > 0)
    {
      EXPECT_EQ(incomplet, "\n ***** la courbe n'est pas complete \n " + classe + ": nom_ref= v\n alpha=-1e+16 n= 1 gamma= 0");
    }
    std::cout.precision(precision);

    // copy of a curve of the kind
    std::unique_ptr<Courbe1D> copie(Courbe1D::New_Courbe1D(*c));
    EXPECT_EQ(copie->Valeur(0.7), c->Valeur(0.7));

    // a missing coefficient names the coefficient and the reader
    LesCourbes1D r2;
    EXPECT_EQ(Lit(std::string("c ") + k.mot_cle + "\n gamma= 1.5 n= 1.3\n", r2, sortie), -1);
    EXPECT_NE(sortie.find("\n erreur en lecture du coefficient alpha , on attendait le mot cle: alpha="),
              std::string::npos)
        << sortie;
    EXPECT_NE(sortie.find("**" + classe + "::LectureDonneesParticulieres**"), std::string::npos) << sortie;
    LesCourbes1D r3;
    EXPECT_EQ(Lit(std::string("c ") + k.mot_cle + "\n gamma= 1.5 alpha= 2. p= 1.3\n", r3, sortie), -1);
    EXPECT_NE(sortie.find("\n erreur en lecture de l'exposant n , on attendait le mot cle: n="), std::string::npos)
        << sortie;

    // the command template
    {
      RepertoireTemporaire rep;
      std::unique_ptr<UtilLecture> lecteur = LecteurArguments({"KVpp", "-n", "modele"});
      kvtest::CaptureCout([&] { lecteur->OuvrirFichier(); });
      ASSERT_NE(lecteur->Commande_pointInfo(), nullptr);
      const std::size_t debut = static_cast<std::size_t>(lecteur->Commande_pointInfo()->tellp());
      c->Info_commande_Courbes1D(*lecteur);
      lecteur->fermeture_pointInfo();
      const std::string texte = RepertoireTemporaire::Lire("modele.info").substr(debut);
      EXPECT_EQ(texte, std::string("\n#............................................"
                                   "\n# exemple de definition d'une courbe ") +
                           k.exemple + "|\n#\n courbe_monte   " + k.mot_cle +
                           "  # nom de la courbe puis le type de la courbe"
                           "\n      # def des coeff de la courbe " + k.coeffs +
                           " \n      gamma= 10. alpha= -2. n= 1.3\n");
    }
  }
}

// The copy from a curve of another kind names the kind and the constructor.
TEST(CourbesPuissance, CopieDUneAutreSorte)
{
  std::unique_ptr<Courbe1D> cos(Courbe1D::New_Courbe1D("k", COURBE_COS));
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.classe);
    const std::string classe = k.classe;
    KV_EXPECT_STOP(CopieDe(k.type, *cos),
                   std::string("\n erreur dans le constructeur de copie pour une courbe ") + k.copie +
                       "  à partir d'une instance générale \n " + classe + "::" + classe + "(const Courbe1D& Co) ");
  }
}

}  // namespace
